; Code in bank 1: calls back into common code from the library.
$PROCESSOR(q3v0b48)
	NAME	FARMOD
	PUBLIC	FAR
	EXTRN	INCA

	CSEG	BANK1
FAR:	MOV	A, #40H
	CALL	!INCA
	RET
FTAB:	DB	HIGH FTAB, LOW FTAB
	END
