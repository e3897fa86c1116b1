; G2: adds 80H to A; never needed.
$PROCESSOR(q3v0a12)
	NAME	B2
	PUBLIC	G2

	CSEG
G2:	ADD	A, #80H
	RET
	END
