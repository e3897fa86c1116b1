; 200 x 250 = 50000 (C350H) with MULU, then 50000 / 183 = 273 (0111H) remainder 41 (29H)
; with DIVUW; the chip comes from the command line.
	NAME	MULDIV
	PUBLIC	START, RES

VECT	CSEG	AT 0
	DW	START

	CSEG
START:	MOVW	SP, #0FE00H
	MOV	A, #200
	MOV	X, #250
	MULU	X
	MOVW	!RES, AX
	MOV	C, #183
	DIVUW	C
	MOVW	!RES+2, AX
	MOV	A, C
	MOV	!RES+4, A
	HALT

	DSEG
RES:	DS	5		; product, quotient, remainder
	END
