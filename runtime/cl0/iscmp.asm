; Signed word compare of word _@RTARG0 with AX: CY when less, Z when equal; nothing else changes.
	NAME	RISCMP
	PUBLIC	@@iscmp
	EXTRN	_@RTARG0, _@RTARG1

@@LCODE	CSEG
@@iscmp:
	PUSH	AX
	PUSH	BC
	MOVW	BC,AX
	MOV	A,B
	XOR	A,#80H
	MOV	B,A
	MOV	A,_@RTARG0
	SUB	A,C
	XCH	A,X	; X collects the difference bytes for Z
	MOV	A,_@RTARG1
	XOR	A,#80H
	SUBC	A,B
	OR	X,A
	POP	BC
	POP	AX
	RET
	END
