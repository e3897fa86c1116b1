; F7: adds 40H to A; needed only by the second library: found in the next pass.
$PROCESSOR(q3v0a12)
	NAME	A7
	PUBLIC	F7

	CSEG
F7:	ADD	A, #40H
	RET
	END
