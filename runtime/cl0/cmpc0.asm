; test C for 0: inc c / dec c.
	NAME	RCMPC0
	PUBLIC	@@cmpc0

@@CALT	CSEG	CALLT0
@@cmpc0:	DW	BODY

@@LCODE	CSEG
BODY:
	INC	C
	DEC	C
	RET
	END
