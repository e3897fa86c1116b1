; G1: adds 20H to A; needs the first library again.
$PROCESSOR(q3v0a12)
	NAME	B1
	PUBLIC	G1
	EXTRN	F7

	CSEG
G1:	ADD	A, #20H
	CALL	!F7
	RET
	END
