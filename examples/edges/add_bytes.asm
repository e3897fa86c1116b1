; unsigned char add_bytes(const unsigned char *p, unsigned char n): the sum of n bytes.
; C passes p in AX and n on the stack (a word at [SP+2] on entry) and takes the result
; from C. AX, BC, DE and the flags are free; HL is the caller's and is kept.
$PROCESSOR(q3v0a12)
	NAME	SUM
	PUBLIC	_add_bytes

	CSEG
_add_bytes:
	PUSH	HL
	PUSH	AX			; p
	MOVW	AX, SP
	MOVW	HL, AX
	MOV	A, [HL+6]		; n: above p, HL and the return address
	MOV	B, A
	POP	HL			; HL = p
	MOV	A, #0
	INC	B
	DEC	B
	BZ	$DONE			; n = 0: the sum is 0
LOOP:	ADD	A, [HL]
	INCW	HL
	DBNZ	B, $LOOP
DONE:	MOV	C, A
	POP	HL
	RET
	END
