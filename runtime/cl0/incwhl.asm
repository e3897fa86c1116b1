; Word increment through HL: the word at [HL] + 1, AX = the new value; HL kept.
; callt [@@incwhl].
	NAME	RINCWHL
	PUBLIC	@@incwhl

@@CALT	CSEG	CALLT0
@@incwhl:	DW	BODY

@@LCODE	CSEG
BODY:	MOV	A, [HL]
	XCH	A, X
	MOV	A, [HL+1]
	INCW	AX
	MOV	[HL+1], A
	XCH	A, X
	MOV	[HL], A
	XCH	A, X
	RET
	END
