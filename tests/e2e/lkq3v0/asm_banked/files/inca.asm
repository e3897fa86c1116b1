; Library member in common code: A = A + 1.
$PROCESSOR(q3v0b48)
	NAME	INCMOD
	PUBLIC	INCA

	CSEG
INCA:	INC	A
	RET
	END
