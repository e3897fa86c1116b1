; Interrupt functions that count: INTTM0 increments TICKS, the non-maskable INTNMI
; increments NMIS; each saves what it uses and returns with RETI. The main program sums
; 1 to 100 into HL with carries through CY, counts the rounds in DE, and keeps a mark in C;
; interrupts taken in between must leave all of it intact. INTP0 stays masked.
$PROCESSOR(q3v0a12)
	NAME	COUNT
	PUBLIC	START, RES, TICKS, NMIS

VECT	CSEG	AT 0
	DW	START
	DW	ONNMI
VTM0	CSEG	AT 4
	DW	ONTM0
	DW	ONP0

	CSEG
START:	MOVW	SP, #0FE00H
	MOV	TICKS, #0
	MOV	NMIS, #0
	MOV	MK0L, #0FEH	; INTTM0 only
	MOVW	HL, #0
	MOVW	DE, #0
	MOV	B, #100
	MOV	C, #5AH
	EI
LOOP:	MOV	A, B
	ADD	A, L
	MOV	L, A
	MOV	A, H
	ADDC	A, #0		; the carry of the low byte, which a handler must not lose
	MOV	H, A
	INCW	DE
	DBNZ	B, $LOOP
	DI
	MOVW	AX, HL
	MOVW	!RES, AX
	MOVW	AX, DE
	MOVW	!RES+2, AX
	MOV	A, C
	MOV	!RES+4, A
	HALT			; an NMI still to come wakes the chip
	MOV	A, NMIS
	MOV	!RES+5, A
	HALT

ONTM0:	PUSH	AX
	INC	TICKS
	MOV	A, #0FFH	; clobbers A and the flags; both come back
	ADD	A, #1
	POP	AX
	RETI

ONNMI:	PUSH	AX
	INC	NMIS
	MOV	X, #0
	POP	AX
	RETI

ONP0:	BR	$ONP0		; never taken: INTP0 is masked

	DSEG	SADDR
TICKS:	DS	1
NMIS:	DS	1

	DSEG
RES:	DS	6		; sum, rounds, mark, NMIs seen after the wake
	END
