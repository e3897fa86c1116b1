; What the optimiser's differential programs call and write: the stop routine, the result
; area at the start of the short direct area and the run-time argument words.
$PROCESSOR(q3v0a12)
	NAME	DEFS
	PUBLIC	_stop, _res
	PUBLIC	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3
	PUBLIC	_@RTARG4, _@RTARG5, _@RTARG6, _@RTARG7

	CSEG
_stop:	HALT

	DSEG	SADDR
_res:	DS	32
_@RTARG0:	DS	1
_@RTARG1:	DS	1
_@RTARG2:	DS	1
_@RTARG3:	DS	1
_@RTARG4:	DS	1
_@RTARG5:	DS	1
_@RTARG6:	DS	1
_@RTARG7:	DS	1
	END
