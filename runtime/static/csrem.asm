; Signed byte remainder of the static model: A = C % A.
	NAME	RSCSREM
	PUBLIC	@@csrem
	EXTRN	@@xssdv8

@@LCODE	CSEG
@@csrem:
	PUSH	BC
	PUSH	DE
	PUSH	AX
	XCH	A,C	; C = the divisor
	MOV	X,A
	CALL	!@@xssdv8
	MOV	C,A
	POP	AX	; X back
	MOV	A,C
	POP	DE
	POP	BC
	RET
	END
