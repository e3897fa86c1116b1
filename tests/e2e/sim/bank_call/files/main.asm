; Calls a routine at the same window address in BANK0 and in BANK1, switching
; the bank with the BANK register first; each routine leaves its own mark.
; A third call runs a BANK1 routine that reads a table in its own bank.
$PROCESSOR(q3v0b48)
	NAME	MAIN
	PUBLIC	START, RES
	EXTRN	MARK0, MARK1, SUM1

VECT	CSEG	AT 0
	DW	START

	CSEG
START:	MOVW	SP, #0FE00H
	MOV	BANK, #BANKNUM MARK0
	CALL	!MARK0
	MOV	BANK, #BANKNUM MARK1
	CALL	!MARK1
	CALL	!SUM1
	MOV	A, BANK		; the bank the program ended in
	MOV	!RES+3, A
	HALT

	DSEG
RES:	DS	4		; mark of bank 0, mark of bank 1, sum, BANK
	END
