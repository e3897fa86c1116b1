; [DE] - 1 through A: mov a,[de] / dec a / mov [de],a.
	NAME	RDECDE
	PUBLIC	@@decde

@@CALT	CSEG	CALLT0
@@decde:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[DE]
	DEC	A
	MOV	[DE],A
	RET
	END
