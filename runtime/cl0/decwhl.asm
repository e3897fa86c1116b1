; Word decrement through HL: the word at [HL] - 1, AX = the new value; HL kept.
; callt [@@decwhl].
	NAME	RDECWHL
	PUBLIC	@@decwhl

@@CALT	CSEG	CALLT0
@@decwhl:	DW	BODY

@@LCODE	CSEG
BODY:	MOV	A, [HL]
	XCH	A, X
	MOV	A, [HL+1]
	DECW	AX
	MOV	[HL+1], A
	XCH	A, X
	MOV	[HL], A
	XCH	A, X
	RET
	END
