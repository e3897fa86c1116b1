; The banked function, in bank 1 behind a filler.
$PROCESSOR(q3v0b48)
	NAME	FARMOD
	PUBLIC	_f

	CSEG	BANK1
	DS	34H
_f:	MOV	A, #1
	RET
	END
