; the nibbles of A exchanged: rol a,1 / rol a,1 / rol a,1 / rol a,1.
	NAME	RSWAP4
	PUBLIC	@@swap4

@@CALT	CSEG	CALLT0
@@swap4:	DW	BODY

@@LCODE	CSEG
BODY:
	ROL	A,1
	ROL	A,1
	ROL	A,1
	ROL	A,1
	RET
	END
