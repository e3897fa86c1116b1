; Library member: stores 5AH into the buffer.
$PROCESSOR(q3v0c32)
	NAME	SETMOD
	PUBLIC	SETUP
	EXTRN	BUF

	CSEG
SETUP:	MOV	A, #5AH
	MOV	!BUF, A
	RET
	END
