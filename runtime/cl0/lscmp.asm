; Signed long compare of _@RTARG0-_@RTARG3 with (_@RTARG4-_@RTARG5, AX): CY when less, Z when equal; nothing else changes.
	NAME	RLSCMP
	PUBLIC	@@lscmp
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, _@RTARG5

@@LCODE	CSEG
@@lscmp:
	PUSH	AX
	PUSH	BC
	MOVW	BC,AX
	MOV	A,B
	XOR	A,#80H
	MOV	B,A
	MOV	A,_@RTARG0
	SUB	A,_@RTARG4
	XCH	A,X	; X collects the difference bytes for Z
	MOV	A,_@RTARG1
	SUBC	A,_@RTARG5
	OR	X,A
	MOV	A,_@RTARG2
	SUBC	A,C
	OR	X,A
	MOV	A,_@RTARG3
	XOR	A,#80H
	SUBC	A,B
	OR	X,A
	POP	BC
	POP	AX
	RET
	END
