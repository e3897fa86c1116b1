; compare A with 0: cmp a,#0.
	NAME	RCMPA0
	PUBLIC	@@cmpa0

@@CALT	CSEG	CALLT0
@@cmpa0:	DW	BODY

@@LCODE	CSEG
BODY:
	CMP	A,#0
	RET
	END
