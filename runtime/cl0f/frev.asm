; Float negation of _@RTARG0-_@RTARG3 in place; a subnormal becomes a zero of the other sign.
	NAME	RFREV
	PUBLIC	@@frev
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3

@@LCODE	CSEG
@@frev:
	PUSH	AX
	MOV	A,_@RTARG2
	AND	A,#80H
	MOV	X,A
	MOV	A,_@RTARG3
	AND	A,#7FH
	OR	A,X	; Z: the exponent is 0 (a zero or a subnormal, taken as zero)
	BNZ	$NORM
	MOV	_@RTARG0,#0
	MOV	_@RTARG1,#0
	MOV	_@RTARG2,#0
	AND	_@RTARG3,#80H
NORM:	XOR	_@RTARG3,#80H
	POP	AX
	RET
	END
