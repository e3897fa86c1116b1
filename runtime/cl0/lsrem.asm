; Long signed remainder: _@RTARG0-_@RTARG3 %= (_@RTARG4-_@RTARG5 low word, AX high word).
	NAME	RLSREM
	PUBLIC	@@lsrem
	EXTRN	_@RTARG0, _@RTARG2, @@xsdv32

@@LCODE	CSEG
@@lsrem:
	PUSH	BC
	PUSH	DE
	PUSH	HL
	MOVW	HL,AX
	CALL	!@@xsdv32
	MOVW	AX,BC
	MOVW	_@RTARG0,AX
	MOVW	AX,DE
	MOVW	_@RTARG2,AX

	POP	HL
	POP	DE
	POP	BC
	RET
	END
