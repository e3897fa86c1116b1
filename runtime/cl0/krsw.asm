; First-parameter save of a word: as xch a,x / xch a,_@KREG12 / xch a,x /
; xch a,_@KREG13 / push ax.
	NAME	RKRSW
	PUBLIC	@@krsw
	EXTRN	_@KREG12, _@KREG13

@@CALT	CSEG	CALLT0
@@krsw:	DW	BODY

@@LCODE	CSEG
BODY:
	XCH	A,X
	XCH	A,_@KREG12
	XCH	A,X
	XCH	A,_@KREG13
	PUSH	AX
	PUSH	HL
	MOVW	AX,SP
	MOVW	HL,AX	; the saved HL, the word, the return address
	MOV	A,[HL+2]
	XCH	A,[HL+4]
	MOV	[HL+2],A
	MOV	A,[HL+3]
	XCH	A,[HL+5]
	MOV	[HL+3],A	; the return address below the word
	MOV	A,[HL+4]
	XCH	A,X
	MOV	A,[HL+5]
	POP	HL
	RET
	END
