; Structured source: walks an eight-byte table, counting the bytes of 80H and
; above in BIG and adding the others into SMALL; then leaves SMALL modulo 10
; in REM. The chip comes from the command line only.
#include "defs.inc"
	NAME	COUNTER
	PUBLIC	START

VECT	CSEG	AT 0
	DW	START

	DSEG	SADDR
I:	DS	1
BIG:	DS	1
SMALL:	DS	1
REM:	DS	1

	CSEG
START:	MOVW	SP, #0FE00H
	HL = #TABLE
	BIG = #0 (A)
	SMALL = A
	for (I = #0; I < #NBYTES; I++)
		A = [HL]
		if (A >= #80H)
			BIG++
		else
			A += SMALL
			SMALL = A
		endif
		HL++
	next
	A = SMALL
	while (A >= #10)
		A -= #10
	endw
	REM = A
	HALT

TABLE:	DB	12H, 0F0H, 05H, 80H, 7FH, 21H, 0C3H, 09H
	END
