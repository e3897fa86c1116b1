; PROD (32 bits) = MCAND x MPLIER (16 bits each), by shifts and adds:
; for each of the 16 multiplier bits, lowest first, add the multiplicand
; (shifted left once per bit) to the product when the bit is set.
$PROCESSOR(q3v0a12)
	NAME	MULT
	PUBLIC	MUL16, MCAND, MPLIER, PROD

	DSEG	SADDR
MCAND:	DS	4		; multiplicand, widened to 32 bits
MPLIER:	DS	2
PROD:	DS	4

	CSEG
MUL16:	MOV	A, #0
	MOV	MCAND+2, A
	MOV	MCAND+3, A
	MOV	PROD, A
	MOV	PROD+1, A
	MOV	PROD+2, A
	MOV	PROD+3, A
	MOV	C, #16
BIT:	CLR1	CY		; next multiplier bit into CY
	MOV	A, MPLIER+1
	RORC	A, 1
	MOV	MPLIER+1, A
	MOV	A, MPLIER
	RORC	A, 1
	MOV	MPLIER, A
	BNC	$SHIFT
	MOV	A, PROD		; PROD += MCAND
	ADD	A, MCAND
	MOV	PROD, A
	MOV	A, PROD+1
	ADDC	A, MCAND+1
	MOV	PROD+1, A
	MOV	A, PROD+2
	ADDC	A, MCAND+2
	MOV	PROD+2, A
	MOV	A, PROD+3
	ADDC	A, MCAND+3
	MOV	PROD+3, A
SHIFT:	CLR1	CY		; MCAND <<= 1
	MOV	A, MCAND
	ROLC	A, 1
	MOV	MCAND, A
	MOV	A, MCAND+1
	ROLC	A, 1
	MOV	MCAND+1, A
	MOV	A, MCAND+2
	ROLC	A, 1
	MOV	MCAND+2, A
	MOV	A, MCAND+3
	ROLC	A, 1
	MOV	MCAND+3, A
	DBNZ	C, $BIT
	RET
	END
