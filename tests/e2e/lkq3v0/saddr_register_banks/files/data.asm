; 0C0H bytes of short direct data: all of FE20H-FEDFH, below the register banks.
$PROCESSOR(q3v0a12)
	NAME	DATA
	PUBLIC	FIRST, LAST

	DSEG	SADDR
FIRST:	DS	0BFH
LAST:	DS	1
	END
