; Signed byte quotient of the static model: A = C / A.
	NAME	RSCSDIV
	PUBLIC	@@csdiv
	EXTRN	@@xssdv8

@@LCODE	CSEG
@@csdiv:
	PUSH	BC
	PUSH	DE
	PUSH	AX
	XCH	A,C	; C = the divisor
	MOV	X,A
	CALL	!@@xssdv8
	MOV	A,X
	MOV	C,A
	POP	AX	; X back
	MOV	A,C
	POP	DE
	POP	BC
	RET
	END
