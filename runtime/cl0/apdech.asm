; [HL] - 1, A = the old value: mov a,[hl] / dec a / mov [hl],a / inc a.
	NAME	RAPDECH
	PUBLIC	@@apdech

@@CALT	CSEG	CALLT0
@@apdech:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[HL]
	DEC	A
	MOV	[HL],A
	INC	A
	RET
	END
