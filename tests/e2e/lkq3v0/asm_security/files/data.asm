; A buffer in expansion RAM, filled by the library's SETUP.
$PROCESSOR(q3v0c32)
	NAME	DATA
	PUBLIC	BUF

	DSEG	IXRAM
BUF:	DS	4
	END
