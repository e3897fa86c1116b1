; AX = the word at [HL]: mov a,[hl] / xch a,x / mov a,[hl+1].
	NAME	RMAXHL
	PUBLIC	@@maxhl

@@CALT	CSEG	CALLT0
@@maxhl:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	RET
	END
