; Signed word quotient of the static model: AX = BC / AX; BC is used.
	NAME	RSISDIV
	PUBLIC	@@isdiv
	EXTRN	@@xssdv16

@@LCODE	CSEG
@@isdiv:
	PUSH	DE
	PUSH	HL
	CALL	!@@xssdv16
	MOVW	AX,BC
	POP	HL
	POP	DE
	RET
	END
