; What the optimiser's differential programs call and write: the stop routine and the
; result area at the start of the short direct area.
$PROCESSOR(q3v0a12)
	NAME	DEFS
	PUBLIC	_stop, _res

	CSEG
_stop:	HALT

	DSEG	SADDR
_res:	DS	16
	END
