; [HL] + 1, A = the old value: mov a,[hl] / inc a / mov [hl],a / dec a.
	NAME	RAPINCH
	PUBLIC	@@apinch

@@CALT	CSEG	CALLT0
@@apinch:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[HL]
	INC	A
	MOV	[HL],A
	DEC	A
	RET
	END
