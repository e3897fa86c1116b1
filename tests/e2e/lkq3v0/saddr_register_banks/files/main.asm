; Writes register bank 3's AX through the registers and the last short direct byte through
; its name, then reads bank 3's X back through the name that a segment at a fixed address
; gives it. The short direct data of DATA fills the area up to the register banks exactly.
$PROCESSOR(q3v0a12)
	NAME	MAIN
	EXTRN	FIRST, LAST

VECT	CSEG	AT 0
	DW	START

REGS	DSEG	AT 0FEE0H
B3X:	DS	8

	CSEG
START:	MOVW	SP, #0FE00H
	SEL	RB3
	MOVW	AX, #1234H
	SEL	RB0
	MOV	A, #55H
	MOV	LAST, A
	MOV	A, !B3X
	MOV	FIRST, A
	HALT
	END
