; F3: adds 04H to A; needs one member before it and one after it.
$PROCESSOR(q3v0a12)
	NAME	A3
	PUBLIC	F3
	EXTRN	F1, F6

	CSEG
F3:	ADD	A, #04H
	CALL	!F1
	CALL	!F6
	RET
	END
