; compare AX with 1: cmpw ax,#1.
	NAME	RCMPAX1
	PUBLIC	@@cmpax1

@@CALT	CSEG	CALLT0
@@cmpax1:	DW	BODY

@@LCODE	CSEG
BODY:
	CMPW	AX,#1
	RET
	END
