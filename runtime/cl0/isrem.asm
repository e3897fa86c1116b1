; Signed word remainder: AX = word _@RTARG0 % AX; _@RTARG0 is used.
	NAME	RISREM
	PUBLIC	@@isrem
	EXTRN	_@RTARG0, @@xsdv16

@@LCODE	CSEG
@@isrem:
	PUSH	BC
	PUSH	DE
	CALL	!@@xsdv16
	MOVW	AX,BC
	POP	DE
	POP	BC
	RET
	END
