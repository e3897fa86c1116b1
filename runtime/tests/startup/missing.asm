; A call of a routine that only the static-model library has: the normal link must fail naming it.
	NAME	MISSING
	PUBLIC	_main
	EXTRN	@@tableh
@@CODE	CSEG
_main:	CALL	!@@tableh
	RET
	END
