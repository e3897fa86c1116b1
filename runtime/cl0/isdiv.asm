; Signed word quotient: AX = word _@RTARG0 / AX; _@RTARG0 is used.
	NAME	RISDIV
	PUBLIC	@@isdiv
	EXTRN	_@RTARG0, @@xsdv16

@@LCODE	CSEG
@@isdiv:
	PUSH	BC
	PUSH	DE
	CALL	!@@xsdv16
	MOVW	AX,_@RTARG0
	POP	DE
	POP	BC
	RET
	END
