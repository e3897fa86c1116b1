; Unsigned byte remainder of the static model: A = C % A.
	NAME	RSCUREM
	PUBLIC	@@curem
	EXTRN	@@xudv8

@@LCODE	CSEG
@@curem:
	PUSH	BC
	PUSH	AX
	XCH	A,C	; C = the divisor
	MOV	X,A
	CALL	!@@xudv8
	MOV	C,A
	POP	AX	; X back
	MOV	A,C
	POP	BC
	RET
	END
