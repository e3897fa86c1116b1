; Long signed quotient: _@RTARG0-_@RTARG3 /= (_@RTARG4-_@RTARG5 low word, AX high word).
	NAME	RLSDIV
	PUBLIC	@@lsdiv
	EXTRN	@@xsdv32

@@LCODE	CSEG
@@lsdiv:
	PUSH	BC
	PUSH	DE
	PUSH	HL
	MOVW	HL,AX
	CALL	!@@xsdv32

	POP	HL
	POP	DE
	POP	BC
	RET
	END
