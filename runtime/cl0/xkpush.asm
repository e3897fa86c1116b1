; Pushes AX below the return address on top of the stack (the routine that jumps here was
; called; its caller gets the word pushed as by push ax) and returns with AX kept.
	NAME	RXKPUSH
	PUBLIC	@@xkpush

@@LCODE	CSEG
@@xkpush:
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
