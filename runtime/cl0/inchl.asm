; [HL] + 1 through A: mov a,[hl] / inc a / mov [hl],a.
	NAME	RINCHL
	PUBLIC	@@inchl

@@CALT	CSEG	CALLT0
@@inchl:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[HL]
	INC	A
	MOV	[HL],A
	RET
	END
