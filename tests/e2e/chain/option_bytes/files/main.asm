; A program for Q3V0C32 with only relocatable code and data: the linker places the device's
; option bytes (80H-84H) and, with -gi, the security ID (85H-8EH); the code goes behind them.
$PROCESSOR(q3v0c32)
	NAME	MAIN
	PUBLIC	START

VECT	CSEG	AT 0
	DW	START

	CSEG
START:	MOVW	SP, #0FE00H
	MOV	A, !80H		; option byte 0
	MOV	!RES, A
	MOV	A, !85H		; first byte of the security ID
	MOV	!RES+1, A
	MOV	A, !8EH		; last byte of the security ID
	MOV	!RES+2, A
	HALT

	DSEG
RES:	DS	3
	END
