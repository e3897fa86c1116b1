; Structured source: walks an eight-byte table, counting the bytes of 80H and
; above in BIG and adding the others into SMALL; then leaves SMALL modulo 10
; in REM. The chip comes from the command line only.
$PROCESSOR(q3v0a12)
$KANJICODE SJIS
$TOL_INF 2FH,380H,00,0FFFFH
; The table's length.
			NAME	COUNTER	;	NAME	COUNTER
			PUBLIC	START	;	PUBLIC	START

VECT			CSEG	AT 0	;VECT	CSEG	AT 0
			DW	START	;	DW	START

			DSEG	SADDR	;	DSEG	SADDR
I:			DS	1	;I:	DS	1
BIG:			DS	1	;BIG:	DS	1
SMALL:			DS	1	;SMALL:	DS	1
REM:			DS	1	;REM:	DS	1

			CSEG	;	CSEG
START:			MOVW	SP, #0FE00H	;START:	MOVW	SP, #0FE00H
			MOVW	HL,#TABLE	;	HL = #TABLE
			MOV	A,#0	;	BIG = #0 (A)
			MOV	BIG,A
			MOV	SMALL,A	;	SMALL = A
			MOV	I,#0	;	for (I = #0; I < #8; I++)
?L1:
			CMP	I,#8
			BNC	$?L2
			MOV	A,[HL]	;		A = [HL]
			CMP	A,#80H	;		if (A >= #80H)
			BC	$?L3
			INC	BIG	;			BIG++
			BR	?L4
?L3:				;		else
			ADD	A,SMALL	;			A += SMALL
			MOV	SMALL,A	;			SMALL = A
?L4:				;		endif
			INCW	HL	;		HL++
			INC	I
			BR	?L1
?L2:				;	next
			MOV	A,SMALL	;	A = SMALL
?L5:				;	while (A >= #10)
			CMP	A,#10
			BC	$?L6
			SUB	A,#10	;		A -= #10
			BR	?L5
?L6:				;	endw
			MOV	REM,A	;	REM = A
			HALT	;	HALT

TABLE:			DB	12H, 0F0H, 05H, 80H, 7FH, 21H, 0C3H, 09H	;TABLE:	DB	12H, 0F0H, 05H, 80H, 7FH, 21H, 0C3H, 09H
			END	;	END

; Target chip : Q3V0A12
; Device file : V1.00
