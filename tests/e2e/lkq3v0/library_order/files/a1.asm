; F1: adds 08H to A; needed by A3, which stands after it.
$PROCESSOR(q3v0a12)
	NAME	A1
	PUBLIC	F1

	CSEG
F1:	ADD	A, #08H
	RET
	END
