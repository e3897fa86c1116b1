; a device with banks: five-digit addresses, the bank base of an absolute bank segment
$PROCESSOR(q3v0b48)
BK1	CSEG	BANK1 AT 8100H
ENTRY:	MOV	A, #1
	RET
	CSEG	BANK1
	NOP
COM	CSEG	AT 0100H
	CALL	!8100H
	END
