; Signed word remainder of the static model: AX = BC % AX; BC is used.
	NAME	RSISREM
	PUBLIC	@@isrem
	EXTRN	@@xssdv16

@@LCODE	CSEG
@@isrem:
	PUSH	DE
	PUSH	HL
	CALL	!@@xssdv16
	MOVW	AX,HL
	POP	HL
	POP	DE
	RET
	END
