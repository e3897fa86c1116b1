; AX + BC: xch a,x / add a,c / xch a,x / addc a,b.
	NAME	RADDWBC
	PUBLIC	@@addwbc

@@CALT	CSEG	CALLT0
@@addwbc:	DW	BODY

@@LCODE	CSEG
BODY:
	XCH	A,X
	ADD	A,C
	XCH	A,X
	ADDC	A,B
	RET
	END
