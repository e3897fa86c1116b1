; banked device: BANK1 AT in the window, a relocatable bank segment, a common segment
$PROCESSOR(q3v0b48)
BK1	CSEG	BANK1 AT 8100H
	MOV	A, #1
	RET
BK0	CSEG	BANK0 AT 8200H
	NOP
	CSEG	BANK1
	NOP
COM	CSEG	AT 0100H
	CALL	!8100H
	END
