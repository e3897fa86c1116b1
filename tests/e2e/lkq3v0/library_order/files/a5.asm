; F5: adds 02H to A; needs a member before it.
$PROCESSOR(q3v0a12)
	NAME	A5
	PUBLIC	F5
	EXTRN	F3

	CSEG
F5:	ADD	A, #02H
	CALL	!F3
	RET
	END
