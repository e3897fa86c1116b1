; Common code that switches to bank 1 and calls a routine that lies past the start of a
; bank-1 segment at a fixed window address; the routine sums a table of its own segment.
$PROCESSOR(q3v0b48)
	NAME	MAIN
	PUBLIC	START, RES
	EXTRN	SUMTAB, TBL1

VECT	CSEG	AT 0
	DW	START

	CSEG
START:	MOVW	SP, #0FE00H
	MOV	BANK, #BANKNUM SUMTAB
	CALL	!SUMTAB
	MOVW	AX, #TBL1	; the table's window address
	MOVW	!RES+2, AX
	HALT

	DSEG
RES:	DS	4		; sum, 0, address of TBL1
	END
