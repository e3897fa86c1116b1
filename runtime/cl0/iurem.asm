; Unsigned word remainder: AX = word _@RTARG0 % AX; _@RTARG0 is used.
	NAME	RIUREM
	PUBLIC	@@iurem
	EXTRN	_@RTARG0, @@xudv16

@@LCODE	CSEG
@@iurem:
	PUSH	BC
	PUSH	DE
	MOVW	DE,AX
	CALL	!@@xudv16
	MOVW	AX,BC
	POP	DE
	POP	BC
	RET
	END
