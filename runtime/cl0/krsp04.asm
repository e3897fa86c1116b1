; Register-variable save: pushes the words _@KREG00, _@KREG14 in this order, as
; movw ax,<word> / push ax for each; AX ends with the last word. call !@@krsp04.
	NAME	RKRSP04
	PUBLIC	@@krsp04
	EXTRN	_@KREG00, _@KREG14

@@LCODE	CSEG
@@krsp04:
	PUSH	HL
	MOVW	AX,SP
	SUBW	AX,#4
	MOVW	HL,AX	; room for the words, below the saved HL and the return address
	MOV	A,[HL+4]
	MOV	[HL],A
	MOV	A,[HL+5]
	MOV	[HL+1],A
	MOV	A,[HL+6]
	MOV	[HL+2],A
	MOV	A,[HL+7]
	MOV	[HL+3],A
	MOVW	AX,_@KREG00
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
