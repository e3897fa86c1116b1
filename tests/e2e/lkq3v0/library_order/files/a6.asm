; F6: adds 10H to A; needs the second library.
$PROCESSOR(q3v0a12)
	NAME	A6
	PUBLIC	F6
	EXTRN	G1

	CSEG
F6:	ADD	A, #10H
	CALL	!G1
	RET
	END
