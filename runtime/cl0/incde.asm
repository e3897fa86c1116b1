; [DE] + 1 through A: mov a,[de] / inc a / mov [de],a.
	NAME	RINCDE
	PUBLIC	@@incde

@@CALT	CSEG	CALLT0
@@incde:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[DE]
	INC	A
	MOV	[DE],A
	RET
	END
