; F4: adds 80H to A; never needed.
$PROCESSOR(q3v0a12)
	NAME	A4
	PUBLIC	F4

	CSEG
F4:	ADD	A, #80H
	RET
	END
