; Long decrement of _@RTARG0-_@RTARG3 in place.
	NAME	RLUDEC
	PUBLIC	@@ludec, @@lsdec
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3

@@LCODE	CSEG
@@ludec:
@@lsdec:
	SUB	_@RTARG0,#1
	SUBC	_@RTARG1,#0
	SUBC	_@RTARG2,#0
	SUBC	_@RTARG3,#0
	RET
	END
