; F2: adds 01H to A; the main module's entry into the library.
$PROCESSOR(q3v0a12)
	NAME	A2
	PUBLIC	F2
	EXTRN	F5

	CSEG
F2:	ADD	A, #01H
	CALL	!F5
	RET
	END
