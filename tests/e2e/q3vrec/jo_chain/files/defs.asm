; What the fixture unit calls: the stop routine, and the work area it stores into.
$PROCESSOR(q3v0a12)
	NAME	DEFS
	PUBLIC	_stop, _@NRARG0

	CSEG
_stop:	HALT

	DSEG	SADDR
_@NRARG0:	DS	2
	END
