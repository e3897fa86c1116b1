; Unsigned word quotient of the static model: AX = BC / AX; BC is used.
	NAME	RSIUDIV
	PUBLIC	@@iudiv
	EXTRN	@@xsudv16

@@LCODE	CSEG
@@iudiv:
	PUSH	DE
	PUSH	HL
	MOVW	DE,AX
	CALL	!@@xsudv16
	MOVW	AX,BC
	POP	HL
	POP	DE
	RET
	END
