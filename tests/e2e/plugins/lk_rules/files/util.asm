; A library member the C program does not call: the user's library comes before the
; compiler's standard libraries all the same.
	NAME	UTIL
	PUBLIC	ADDUP
	CSEG
ADDUP:	MOV	A, #12H
	RET
	END
