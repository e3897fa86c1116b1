; Char to int: AX = A sign-extended, with the flags of mov x,a / rolc a,1 / subc a,a.
	NAME	RCTOI
	PUBLIC	@@ctoi

@@CALT	CSEG	CALLT0
@@ctoi:	DW	CTOI

@@LCODE	CSEG
CTOI:	MOV	X,A
	ROLC	A,1
	SUBC	A,A
	RET
	END
