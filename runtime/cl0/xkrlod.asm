; Register-variable restore core: A = a mask, bit i for the word _@KREG(2i). Entered by a
; jump from the routine its caller called (the return address on top, the words above it):
; pops the words of the mask in descending order, as pop ax / movw <word>,ax for each, and
; returns with AX = the last word popped; the other registers are kept, the flags used.
	NAME	RXKRLOD
	PUBLIC	@@xkrlod
	EXTRN	_@KREG14

@@LCODE	CSEG
@@xkrlod:
	PUSH	HL
	PUSH	BC
	PUSH	DE		; DE, BC, HL and the return address, then the words
	MOV	B, A
	MOVW	AX, SP
	MOVW	HL, AX
	MOV	C, #8
	MOVW	DE, #_@KREG14
WORD:	MOV	A, B
	ADD	A, A
	MOV	B, A
	BNC	$WNEXT
	MOV	A, E
	MOV	X, A		; the last word's address (the work areas lie in FExxH)
	MOV	A, [HL+C]
	MOV	[DE], A
	INC	C
	INCW	DE
	MOV	A, [HL+C]
	MOV	[DE], A
	INC	C
	DECW	DE
WNEXT:	DECW	DE
	DECW	DE
	MOV	A, B
	CMP	A, #0
	BNZ	$WORD
	; The 8 bytes below the words move up over them.
	DEC	C		; C - 8 = the bytes popped
	MOV	B, #7
MOVE:	MOV	A, [HL+B]
	MOV	[HL+C], A
	DEC	C
	MOV	A, B
	DEC	B
	CMP	A, #0
	BNZ	$MOVE
	MOV	A, C
	INC	A
	ADD	A, L
	MOV	L, A
	MOV	A, H
	ADDC	A, #0
	MOV	H, A		; the new stack top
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
