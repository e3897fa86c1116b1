; A << 4: rol a,1 / rol a,1 / rol a,1 / rol a,1 / and a,#0F0H.
	NAME	RSHL4
	PUBLIC	@@shl4

@@CALT	CSEG	CALLT0
@@shl4:	DW	BODY

@@LCODE	CSEG
BODY:
	ROL	A,1
	ROL	A,1
	ROL	A,1
	ROL	A,1
	AND	A,#0F0H
	RET
	END
