; What the optimiser's differential programs call and write: the stop routine, the result
; area at the start of the short direct area and the words of the run-time argument area.
$PROCESSOR(q3v0a12)
	NAME	DEFS
	PUBLIC	_stop, _res
	PUBLIC	_@RTARG0, _@RTARG2, _@RTARG4, _@RTARG6

	CSEG
_stop:	HALT

	DSEG	SADDR
_res:	DS	32
_@RTARG0:	DS	2
_@RTARG2:	DS	2
_@RTARG4:	DS	2
_@RTARG6:	DS	2
	END
