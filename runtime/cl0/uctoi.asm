; AX = A zero-extended: mov x,#0 / xch a,x.
	NAME	RUCTOI
	PUBLIC	@@uctoi

@@CALT	CSEG	CALLT0
@@uctoi:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	X,#0
	XCH	A,X
	RET
	END
