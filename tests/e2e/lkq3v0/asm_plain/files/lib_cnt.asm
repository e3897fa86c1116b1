; Call counter of the library routines.
$PROCESSOR(q3v0a12)
	NAME	LIBCNT
	PUBLIC	CALLS

	DSEG	SADDR
CALLS:	DS	1
	END
