; Common code takes the bank and the page of the banked function _f in one word, as the
; compiler prints banked function pointers: AX = BANKNUM _f + 0100H, then HIGH _f - 1.
$PROCESSOR(q3v0b48)
	NAME	MAIN
	PUBLIC	START, RES
	EXTRN	_f

VECT	CSEG	AT 0
	DW	START

	CSEG
START:	MOVW	SP, #0FE00H
	MOVW	AX, #BANKNUM _f+0100H
	MOVW	!RES, AX
	MOV	A, #HIGH _f - 1
	MOV	!RES+2, A
	MOV	A, #2 + LOW _f
	MOV	!RES+3, A
	HALT
FTAB:	DW	BANKNUM _f+0100H, HIGH _f - 1	; the same forms as data

	DSEG
RES:	DS	4
	END
