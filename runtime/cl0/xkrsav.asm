; Register-variable save core: A = a mask, bit i for the word _@KREG(2i). Entered by a jump
; from the routine its caller called (the return address on top): pushes the words of the
; mask in ascending order below that return address, as movw ax,<word> / push ax for each,
; and returns with AX = the last word; the other registers are kept, the flags used.
	NAME	RXKRSAV
	PUBLIC	@@xkrsav
	EXTRN	_@KREG00

@@LCODE	CSEG
@@xkrsav:
	PUSH	HL
	PUSH	BC
	PUSH	DE		; DE, BC, HL and the return address: 8 bytes to move down
	MOV	D, A
	MOV	E, #0
	MOV	B, #8
COUNT:	XCH	A, D
	ROR	A, 1
	XCH	A, D
	BNC	$CNEXT
	INC	E
	INC	E		; E: the bytes to push
CNEXT:	DBNZ	B, $COUNT
	MOVW	AX, SP
	XCH	A, X
	SUB	A, E
	XCH	A, X
	SUBC	A, #0
	MOVW	HL, AX		; the new stack top
	MOV	A, E
	MOV	C, A
	MOV	B, #0
MOVE:	MOV	A, [HL+C]
	MOV	[HL+B], A
	INC	C
	INC	B
	MOV	A, B
	CMP	A, #8
	BNZ	$MOVE
	MOV	A, E
	ADD	A, #6
	MOV	C, A		; where the first word goes (below the old return address)
	MOV	A, D
	MOV	B, A
	MOVW	DE, #_@KREG00
WORD:	MOV	A, B
	CLR1	CY
	RORC	A, 1
	MOV	B, A
	BNC	$WNEXT
	MOV	A, E
	MOV	X, A		; the last word's address (the work areas lie in FExxH)
	MOV	A, [DE]
	MOV	[HL+C], A
	INCW	DE
	INC	C
	MOV	A, [DE]
	MOV	[HL+C], A
	DECW	DE
	DEC	C
	DEC	C
	DEC	C
WNEXT:	INCW	DE
	INCW	DE
	MOV	A, B
	CMP	A, #0
	BNZ	$WORD
	MOV	A, X
	MOV	E, A
	MOV	D, #0FEH
	MOV	A, [DE]
	XCH	A, X
	INCW	DE
	MOV	A, [DE]
	XCHW	AX, HL
	MOVW	SP, AX
	MOVW	AX, HL
	POP	DE
	POP	BC
	POP	HL
	RET
	END
