; BCD to binary, a word: AX = the four decimal digits of AX as a number (digits above 9
; taken as they are). call !@@bcdtow.
	NAME	RBCDTOW
	PUBLIC	@@bcdtow

@@LCODE	CSEG
@@bcdtow:
	PUSH	BC
	PUSH	DE
	MOVW	DE, AX		; the digits: D thousands and hundreds, E tens and ones
	MOVW	BC, #0		; the number so far
	MOV	A, D
	CALL	!DIGITS
	MOV	A, E
	CALL	!DIGITS
	MOVW	AX, BC
	POP	DE
	POP	BC
	RET

; BC = (BC x 10 + high digit of A) x 10 + low digit of A.
DIGITS:	PUSH	AX
	ROR	A, 1
	ROR	A, 1
	ROR	A, 1
	ROR	A, 1
	AND	A, #0FH
	CALL	!TIMES10
	POP	AX
	AND	A, #0FH
TIMES10: ; BC = BC x 10 + A
	PUSH	HL
	MOV	L, A
	MOVW	AX, BC
	XCH	A, X
	ADD	A, A
	XCH	A, X
	ROLC	A, 1		; 2n
	MOVW	BC, AX
	XCH	A, X
	ADD	A, A
	XCH	A, X
	ROLC	A, 1
	XCH	A, X
	ADD	A, A
	XCH	A, X
	ROLC	A, 1		; 8n
	XCH	A, X
	ADD	A, C
	XCH	A, X
	ADDC	A, B		; 10n
	XCH	A, X
	ADD	A, L
	XCH	A, X
	ADDC	A, #0
	MOVW	BC, AX
	POP	HL
	RET
	END
