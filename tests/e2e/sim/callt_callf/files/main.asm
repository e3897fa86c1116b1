; Calls through two CALLT table entries and two CALLF routines of another
; module, storing A after each call: 5 + 3 = 08H, 08H x 2 = 10H,
; NOT 10H = 0EFH, 0EFH - 1 = 0EEH.
$PROCESSOR(q3v0a12)
	NAME	MAIN
	PUBLIC	START
	EXTRN	TADD3, TDBL, FNOT, FDEC

VECT	CSEG	AT 0
	DW	START

	CSEG
START:	MOVW	SP, #0FE00H
	MOV	A, #5
	CALLT	[TADD3]
	MOV	!RES, A
	CALLT	[TDBL]
	MOV	!RES+1, A
	CALLF	!FNOT
	MOV	!RES+2, A
	CALLF	!FDEC
	MOV	!RES+3, A
	HALT

	DSEG
RES:	DS	4
	END
