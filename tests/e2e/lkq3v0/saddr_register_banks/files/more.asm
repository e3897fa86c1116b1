; One byte of short direct data and one bit more than the area holds below the banks.
$PROCESSOR(q3v0a12)
	NAME	MORE
	PUBLIC	EXTRA, FLAG

SADX	DSEG	SADDR
EXTRA:	DS	1

	BSEG
FLAG	DBIT
	END
