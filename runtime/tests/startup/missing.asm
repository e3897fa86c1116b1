; Calls a routine that no library has: the link must fail naming it.
	NAME	MISSING
	PUBLIC	_main
	EXTRN	@@fand
@@CODE	CSEG
_main:	CALL	!@@fand
	RET
	END
