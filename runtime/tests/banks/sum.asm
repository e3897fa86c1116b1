; Common code: BC = AX + the caller's stack argument (8 bytes above the banked function's
; return address, 2 more here for BANKSUM being jumped to), E = BANK, CY set.
	NAME	BSUM
	PUBLIC	BANKSUM
	CSEG
BANKSUM:
	PUSH	DE
	MOVW	DE, AX
	MOVW	AX, SP
	MOVW	HL, AX
	MOV	A, [HL+10]
	ADD	A, E
	MOV	C, A
	MOV	A, [HL+11]
	ADDC	A, D
	MOV	B, A
	POP	DE
	MOV	A, BANK
	MOV	E, A
	SET1	CY
	RET
	END
