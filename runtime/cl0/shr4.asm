; A >> 4: ror a,1 / ror a,1 / ror a,1 / ror a,1 / and a,#0FH.
	NAME	RSHR4
	PUBLIC	@@shr4

@@CALT	CSEG	CALLT0
@@shr4:	DW	BODY

@@LCODE	CSEG
BODY:
	ROR	A,1
	ROR	A,1
	ROR	A,1
	ROR	A,1
	AND	A,#0FH
	RET
	END
