; Long complement of _@RTARG0-_@RTARG3 in place.
	NAME	RLUCOM
	PUBLIC	@@lucom, @@lscom
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3

@@LCODE	CSEG
@@lucom:
@@lscom:
	XOR	_@RTARG0,#0FFH
	XOR	_@RTARG1,#0FFH
	XOR	_@RTARG2,#0FFH
	XOR	_@RTARG3,#0FFH
	RET
	END
