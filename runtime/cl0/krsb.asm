; First-parameter save of a byte: as xch a,x / xch a,_@KREG12 / push ax.
	NAME	RKRSB
	PUBLIC	@@krsb
	EXTRN	_@KREG12

@@CALT	CSEG	CALLT0
@@krsb:	DW	BODY

@@LCODE	CSEG
BODY:
	XCH	A,X
	XCH	A,_@KREG12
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
