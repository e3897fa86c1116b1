; Unsigned word quotient: AX = word _@RTARG0 / AX; _@RTARG0 is used.
	NAME	RIUDIV
	PUBLIC	@@iudiv
	EXTRN	_@RTARG0, @@xudv16

@@LCODE	CSEG
@@iudiv:
	PUSH	BC
	PUSH	DE
	MOVW	DE,AX
	CALL	!@@xudv16
	MOVW	AX,_@RTARG0
	POP	DE
	POP	BC
	RET
	END
