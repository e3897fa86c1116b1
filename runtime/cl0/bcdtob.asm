; BCD to binary: A = the two decimal digits of A as a number (tens x 10 + ones; digits above
; 9 are taken as they are). call !@@bcdtob.
	NAME	RBCDTOB
	PUBLIC	@@bcdtob

@@LCODE	CSEG
@@bcdtob:
	PUSH	BC
	MOV	C, A
	AND	A, #0FH
	MOV	B, A		; ones
	MOV	A, C
	ROR	A, 1
	ROR	A, 1
	ROR	A, 1
	ROR	A, 1
	AND	A, #0FH		; tens
	ADD	A, A
	MOV	C, A
	ADD	A, A
	ADD	A, A
	ADD	A, C
	ADD	A, B
	POP	BC
	RET
	END
