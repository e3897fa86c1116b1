; AX = the word at [DE], DE + 1: mov a,[de] / xch a,x / incw de / mov a,[de].
	NAME	RMAXDE
	PUBLIC	@@maxde

@@CALT	CSEG	CALLT0
@@maxde:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[DE]
	XCH	A,X
	INCW	DE
	MOV	A,[DE]
	RET
	END
