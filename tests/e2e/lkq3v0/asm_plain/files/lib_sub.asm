; Not referenced: never pulled into the link.
$PROCESSOR(q3v0a12)
	NAME	LIBSUB
	PUBLIC	SUB3

	CSEG
SUB3:	SUB	A, #3
	RET
	END
