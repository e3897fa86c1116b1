; the word at [DE] = AX, DE + 1: xch a,x / mov [de],a / xch a,x / incw de / mov [de],a.
	NAME	RMDEAX
	PUBLIC	@@mdeax

@@CALT	CSEG	CALLT0
@@mdeax:	DW	BODY

@@LCODE	CSEG
BODY:
	XCH	A,X
	MOV	[DE],A
	XCH	A,X
	INCW	DE
	MOV	[DE],A
	RET
	END
