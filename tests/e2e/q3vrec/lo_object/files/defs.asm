; The external that the fixture unit calls.
$PROCESSOR(q3v0a12)
	NAME	DEFS
	PUBLIC	_g
	CSEG
_g:	RET
	END
