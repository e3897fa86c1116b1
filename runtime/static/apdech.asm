; [HL] - 1, A = the old value: mov a,[hl] / dec a / xch a,[hl] (the flags of dec a).
	NAME	RSAPDECH
	PUBLIC	@@apdech

@@CALT	CSEG	CALLT0
@@apdech:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[HL]
	DEC	A
	XCH	A,[HL]
	RET
	END
