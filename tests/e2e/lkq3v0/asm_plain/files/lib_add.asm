; Adds 3 to A and counts the call; needs CALLS from another member.
$PROCESSOR(q3v0a12)
	NAME	LIBADD
	PUBLIC	ADD3
	EXTRN	CALLS

	CSEG
ADD3:	ADD	A, #3
	INC	CALLS
	RET
	END
