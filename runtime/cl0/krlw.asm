; First-parameter restore of a word: as pop ax / movw _@KREG12,ax.
	NAME	RKRLW
	PUBLIC	@@krlw
	EXTRN	_@KREG12

@@CALT	CSEG	CALLT0
@@krlw:	DW	BODY

@@LCODE	CSEG
BODY:
	PUSH	HL
	MOVW	AX,SP
	MOVW	HL,AX	; the saved HL, the return address, the word
	MOV	A,[HL+2]
	XCH	A,[HL+4]
	MOV	[HL+2],A
	MOV	A,[HL+3]
	XCH	A,[HL+5]
	MOV	[HL+3],A	; the word below the return address
	POP	HL
	POP	AX
	MOVW	_@KREG12,AX
	RET
	END
