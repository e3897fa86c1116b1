; compare A with 1: cmp a,#1.
	NAME	RCMPA1
	PUBLIC	@@cmpa1

@@CALT	CSEG	CALLT0
@@cmpa1:	DW	BODY

@@LCODE	CSEG
BODY:
	CMP	A,#1
	RET
	END
