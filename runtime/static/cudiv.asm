; Unsigned byte quotient of the static model: A = C / A.
	NAME	RSCUDIV
	PUBLIC	@@cudiv
	EXTRN	@@xudv8

@@LCODE	CSEG
@@cudiv:
	PUSH	BC
	PUSH	AX
	XCH	A,C	; C = the divisor
	MOV	X,A
	CALL	!@@xudv8
	MOV	A,X
	MOV	C,A
	POP	AX	; X back
	MOV	A,C
	POP	BC
	RET
	END
