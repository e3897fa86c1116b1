; Body of the common-area saves @@krs02 ... @@krs16 (and their interrupt names): entered by
; a branch with the caller's AX pushed and A = n, the number of top common bytes (even).
; Leaves the words _@KREG(16-n), ..., _@KREG14 on the stack as movw ax,<word> / push ax for
; each would, below them the return address; every register and flag is kept.
	NAME	RXKRS
	PUBLIC	@@xkrs
	EXTRN	_@KREG14

@@LCODE	CSEG
@@xkrs:
	PUSH	PSW
	PUSH	BC
	PUSH	DE
	PUSH	HL	; HL, DE, BC, PSW, AX, the return address: 11 bytes
	MOV	C,A
	MOVW	AX,SP
	MOVW	DE,AX
	XCH	A,X
	SUB	A,C
	XCH	A,X
	SUBC	A,#0
	MOVW	SP,AX	; room for the words
	MOVW	HL,AX
	MOV	B,#11
MOVE:	MOV	A,[DE]	; the 11 bytes down, below the room
	MOV	[HL],A
	INCW	DE
	INCW	HL
	DBNZ	B,$MOVE
	MOVW	DE,#_@KREG14
WORD:	MOV	A,[DE]	; _@KREG14 lowest, then downwards in the area, upwards on the stack
	MOV	[HL],A
	INCW	DE
	INCW	HL
	MOV	A,[DE]
	MOV	[HL],A
	INCW	HL
	DECW	DE
	DECW	DE
	DECW	DE
	DEC	C
	DBNZ	C,$WORD
	POP	HL
	POP	DE
	POP	BC
	POP	PSW
	POP	AX
	RET
	END
