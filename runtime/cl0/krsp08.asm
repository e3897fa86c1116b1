; Register-variable save: pushes the words _@KREG00, _@KREG02, _@KREG04, _@KREG14 in this order, as
; movw ax,<word> / push ax for each; AX ends with the last word. call !@@krsp08.
	NAME	RKRSP08
	PUBLIC	@@krsp08
	EXTRN	_@KREG00, _@KREG02, _@KREG04, _@KREG14

@@LCODE	CSEG
@@krsp08:
	PUSH	HL
	MOVW	AX,SP
	SUBW	AX,#8
	MOVW	HL,AX	; room for the words, below the saved HL and the return address
	MOV	A,[HL+8]
	MOV	[HL],A
	MOV	A,[HL+9]
	MOV	[HL+1],A
	MOV	A,[HL+10]
	MOV	[HL+2],A
	MOV	A,[HL+11]
	MOV	[HL+3],A
	MOVW	AX,_@KREG00
	XCH	A,X
	MOV	[HL+10],A
	XCH	A,X
	MOV	[HL+11],A
	MOVW	AX,_@KREG02
	XCH	A,X
	MOV	[HL+8],A
	XCH	A,X
	MOV	[HL+9],A
	MOVW	AX,_@KREG04
	XCH	A,X
	MOV	[HL+6],A
	XCH	A,X
	MOV	[HL+7],A
	MOVW	AX,_@KREG14
	XCH	A,X
	MOV	[HL+4],A
	XCH	A,X
	MOV	[HL+5],A
	MOVW	AX,HL
	MOVW	SP,AX
	MOVW	AX,_@KREG14
	POP	HL
	RET
	END
