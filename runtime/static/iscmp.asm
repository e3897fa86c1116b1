; Signed word compare of the static model, BC with AX: CY when BC < AX, Z when equal (the
; unsigned compare of the sign-inverted values); nothing else changes.
	NAME	RSISCMP
	PUBLIC	@@iscmp

@@LCODE	CSEG
@@iscmp:
	PUSH	AX
	PUSH	BC
	XOR	A,#80H
	XCH	A,B	; B = the right high byte, A = the left one
	XOR	A,#80H
	XCH	A,C	; C = the left high byte, A = the left low byte
	SUB	A,X
	MOV	X,A	; X collects the difference bytes for Z
	MOV	A,C
	SUBC	A,B
	OR	X,A
	POP	BC
	POP	AX
	RET
	END
