; Signed byte compare of _@RTARG0 with A: CY when less, Z when equal; nothing else changes.
	NAME	RCSCMP
	PUBLIC	@@cscmp
	EXTRN	_@RTARG0

@@LCODE	CSEG
@@cscmp:
	PUSH	AX
	XOR	A,#80H	; signed order as unsigned order of the flipped values
	XCH	A,X
	MOV	A,_@RTARG0
	XOR	A,#80H
	CMP	A,X
	POP	AX
	RET
	END
