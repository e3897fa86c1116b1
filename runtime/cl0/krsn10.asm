; Register-variable save: pushes the words _@KREG00, _@KREG02, _@KREG04, _@KREG06, _@KREG08 in this order, as
; movw ax,<word> / push ax for each; AX ends with the last word. call !@@krsn10.
	NAME	RKRSN10
	PUBLIC	@@krsn10
	EXTRN	_@KREG00, _@KREG02, _@KREG04, _@KREG06, _@KREG08

@@LCODE	CSEG
@@krsn10:
	PUSH	HL
	MOVW	AX,SP
	SUBW	AX,#10
	MOVW	HL,AX	; room for the words, below the saved HL and the return address
	MOV	A,[HL+10]
	MOV	[HL],A
	MOV	A,[HL+11]
	MOV	[HL+1],A
	MOV	A,[HL+12]
	MOV	[HL+2],A
	MOV	A,[HL+13]
	MOV	[HL+3],A
	MOVW	AX,_@KREG00
	XCH	A,X
	MOV	[HL+12],A
	XCH	A,X
	MOV	[HL+13],A
	MOVW	AX,_@KREG02
	XCH	A,X
	MOV	[HL+10],A
	XCH	A,X
	MOV	[HL+11],A
	MOVW	AX,_@KREG04
	XCH	A,X
	MOV	[HL+8],A
	XCH	A,X
	MOV	[HL+9],A
	MOVW	AX,_@KREG06
	XCH	A,X
	MOV	[HL+6],A
	XCH	A,X
	MOV	[HL+7],A
	MOVW	AX,_@KREG08
	XCH	A,X
	MOV	[HL+4],A
	XCH	A,X
	MOV	[HL+5],A
	MOVW	AX,HL
	MOVW	SP,AX
	MOVW	AX,_@KREG08
	POP	HL
	RET
	END
