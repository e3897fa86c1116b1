; the word at [HL] = AX, A and X exchanged: mov [hl+1],a / xch a,x / mov [hl],a.
	NAME	RMHLAX
	PUBLIC	@@mhlax

@@CALT	CSEG	CALLT0
@@mhlax:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	[HL+1],A
	XCH	A,X
	MOV	[HL],A
	RET
	END
