; The character display on P12.0 (data) and P12.1 (clock): a clear, "Hi" from the first
; row's column 1, a double quote and a half-width katakana from the second row's column 6,
; a command the display ignores (0CH) and the same character written again (neither
; changes what is shown), a character after the row's 16 columns (not shown), then a clear.
$PROCESSOR(q3v0e60)
	NAME	LCDOUT
	PUBLIC	START
RESET_V	CSEG	AT 0
	DW	START
	CSEG
START:	MOVW	SP, #0FE00H
	CLR1	P12.1
	MOV	A, #01H
	CALL	!CMD
	MOV	A, #80H
	CALL	!CMD
	MOV	A, #'H'
	CALL	!CHR
	MOV	A, #'i'
	CALL	!CHR
	MOV	A, #0C5H
	CALL	!CMD
	MOV	A, #'"'
	CALL	!CHR
	MOV	A, #0B1H
	CALL	!CHR
	MOV	A, #0CH
	CALL	!CMD
	MOV	A, #0C6H
	CALL	!CMD
	MOV	A, #0B1H
	CALL	!CHR
	MOV	A, #90H
	CALL	!CMD
	MOV	A, #'X'
	CALL	!CHR
	MOV	A, #01H
	CALL	!CMD
	HALT
; A command or a character in A: the register select bit, then A, highest bit first, each
; taken by the display as the clock rises.
CMD:	CLR1	CY
	BR	$SEND
CHR:	SET1	CY
SEND:	MOV	B, #9
BIT:	CLR1	P12.1
	MOV1	P12.0, CY
	SET1	P12.1
	ROLC	A, 1
	DBNZ	B, $BIT
	CLR1	P12.1
	RET
	END
