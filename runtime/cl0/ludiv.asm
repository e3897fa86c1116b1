; Long unsigned quotient: _@RTARG0-_@RTARG3 /= (_@RTARG4-_@RTARG5 low word, AX high word).
	NAME	RLUDIV
	PUBLIC	@@ludiv
	EXTRN	@@xudv32

@@LCODE	CSEG
@@ludiv:
	PUSH	BC
	PUSH	DE
	PUSH	HL
	MOVW	HL,AX
	CALL	!@@xudv32

	POP	HL
	POP	DE
	POP	BC
	RET
	END
