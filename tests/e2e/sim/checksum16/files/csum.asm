; CSUM16: sums B bytes from [HL] into DE (16 bits) and XORs them into C.
$PROCESSOR(q3v0a12)
	NAME	CSUM
	PUBLIC	CSUM16

	CSEG
CSUM16:	MOVW	DE, #0
	MOV	C, #0
LOOP:	MOV	A, E		; DE += [HL]
	ADD	A, [HL]
	MOV	E, A
	MOV	A, D
	ADDC	A, #0
	MOV	D, A
	MOV	A, C		; C ^= [HL]
	XOR	A, [HL]
	MOV	C, A
	INCW	HL
	DBNZ	B, $LOOP
	RET
	END
