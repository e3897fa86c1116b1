; Register-variable save: pushes the words _@KREG00, _@KREG02, _@KREG04, _@KREG06, _@KREG08, _@KREG10, _@KREG14 in this order, as
; movw ax,<word> / push ax for each; AX ends with the last word. call !@@krsp14.
	NAME	RKRSP14
	PUBLIC	@@krsp14
	EXTRN	_@KREG00, _@KREG02, _@KREG04, _@KREG06, _@KREG08, _@KREG10, _@KREG14

@@LCODE	CSEG
@@krsp14:
	PUSH	HL
	MOVW	AX,SP
	SUBW	AX,#14
	MOVW	HL,AX	; room for the words, below the saved HL and the return address
	MOV	A,[HL+14]
	MOV	[HL],A
	MOV	A,[HL+15]
	MOV	[HL+1],A
	MOV	A,[HL+16]
	MOV	[HL+2],A
	MOV	A,[HL+17]
	MOV	[HL+3],A
	MOVW	AX,_@KREG00
	XCH	A,X
	MOV	[HL+16],A
	XCH	A,X
	MOV	[HL+17],A
	MOVW	AX,_@KREG02
	XCH	A,X
	MOV	[HL+14],A
	XCH	A,X
	MOV	[HL+15],A
	MOVW	AX,_@KREG04
	XCH	A,X
	MOV	[HL+12],A
	XCH	A,X
	MOV	[HL+13],A
	MOVW	AX,_@KREG06
	XCH	A,X
	MOV	[HL+10],A
	XCH	A,X
	MOV	[HL+11],A
	MOVW	AX,_@KREG08
	XCH	A,X
	MOV	[HL+8],A
	XCH	A,X
	MOV	[HL+9],A
	MOVW	AX,_@KREG10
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
