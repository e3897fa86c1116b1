; Binary to BCD, a word: AX = the last four decimal digits of AX. call !@@wtobcd.
	NAME	RWTOBCD
	PUBLIC	@@wtobcd

@@LCODE	CSEG
@@wtobcd:
	PUSH	BC
	PUSH	DE
	PUSH	HL
	MOVW	HL, #0		; the digits so far
	MOVW	BC, #10000
	CALL	!DIGIT		; (shifted out of the word at the end)
	MOVW	BC, #1000
	CALL	!DIGIT
	MOVW	BC, #100
	CALL	!DIGIT
	MOVW	BC, #10
	CALL	!DIGIT
	MOVW	BC, #1
	CALL	!DIGIT
	MOVW	AX, HL
	POP	HL
	POP	DE
	POP	BC
	RET

; AX -= BC as often as it goes; HL = HL x 16 + that count.
DIGIT:	MOV	D, #0
DLOOP:	XCH	A, X
	SUB	A, C
	XCH	A, X
	SUBC	A, B
	BC	$DREST
	INC	D
	BR	DLOOP
DREST:	XCH	A, X
	ADD	A, C
	XCH	A, X
	ADDC	A, B
	PUSH	AX
	MOV	E, #4
SHIFT:	MOV	A, L
	ADD	A, A
	MOV	L, A
	MOV	A, H
	ROLC	A, 1
	MOV	H, A
	DEC	E
	BNZ	$SHIFT
	MOV	A, D
	OR	A, L
	MOV	L, A
	POP	AX
	RET
	END
