$IC(a b.inc)
	PUBLIC	QAB
	CSEG
QAB:	MOV	A,#1
	RET
	END
