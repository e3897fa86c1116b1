; Signed byte quotient: A = _@RTARG0 / A; _@RTARG0 is used.
	NAME	RCSDIV
	PUBLIC	@@csdiv
	EXTRN	_@RTARG0, @@xsdv8

@@LCODE	CSEG
@@csdiv:
	PUSH	BC
	PUSH	AX
	CALL	!@@xsdv8
	MOV	A,X
	MOV	_@RTARG0,A
	POP	AX
	MOV	A,_@RTARG0
	POP	BC
	RET
	END
