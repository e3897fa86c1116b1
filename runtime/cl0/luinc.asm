; Long increment of _@RTARG0-_@RTARG3 in place.
	NAME	RLUINC
	PUBLIC	@@luinc, @@lsinc
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3

@@LCODE	CSEG
@@luinc:
@@lsinc:
	ADD	_@RTARG0,#1
	ADDC	_@RTARG1,#0
	ADDC	_@RTARG2,#0
	ADDC	_@RTARG3,#0
	RET
	END
