; [HL] + 1, A = the old value: mov a,[hl] / inc a / xch a,[hl] (the flags of inc a).
	NAME	RSAPINCH
	PUBLIC	@@apinch

@@CALT	CSEG	CALLT0
@@apinch:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[HL]
	INC	A
	XCH	A,[HL]
	RET
	END
