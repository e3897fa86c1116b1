; The first module: its code starts the code area.
	NAME	CALC
	PUBLIC	ADDUP
	CSEG
ADDUP:	MOV	A, #12H
	ADD	A, #34H
	RET
	END
