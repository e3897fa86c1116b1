; Unsigned word remainder of the static model: AX = BC % AX; BC is used.
	NAME	RSIUREM
	PUBLIC	@@iurem
	EXTRN	@@xsudv16

@@LCODE	CSEG
@@iurem:
	PUSH	DE
	PUSH	HL
	MOVW	DE,AX
	CALL	!@@xsudv16
	MOVW	AX,HL
	POP	HL
	POP	DE
	RET
	END
