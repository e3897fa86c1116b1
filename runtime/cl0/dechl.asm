; [HL] - 1 through A: mov a,[hl] / dec a / mov [hl],a.
	NAME	RDECHL
	PUBLIC	@@dechl

@@CALT	CSEG	CALLT0
@@dechl:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[HL]
	DEC	A
	MOV	[HL],A
	RET
	END
