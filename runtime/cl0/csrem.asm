; Signed byte remainder: A = _@RTARG0 % A; _@RTARG0 is used.
	NAME	RCSREM
	PUBLIC	@@csrem
	EXTRN	_@RTARG0, @@xsdv8

@@LCODE	CSEG
@@csrem:
	PUSH	BC
	PUSH	AX
	CALL	!@@xsdv8
	MOV	_@RTARG0,A
	POP	AX
	MOV	A,_@RTARG0
	POP	BC
	RET
	END
