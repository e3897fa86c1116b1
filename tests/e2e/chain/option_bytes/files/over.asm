; A code segment at 7EH that runs into option bytes 0 and 1.
$PROCESSOR(q3v0c32)
	NAME	OVER

EDGE	CSEG	AT 7EH
	NOP
	NOP
	NOP
	RET
	END
