; Bit to float: _@RTARG0-_@RTARG3 = 1.0 when bit 0 of A is set, else 0.0.
	NAME	RBTOF
	PUBLIC	@@btof
	EXTRN	_@RTARG0, _@RTARG2

@@LCODE	CSEG
@@btof:
	PUSH	AX
	MOVW	_@RTARG0, #0
	AND	A, #1
	MOVW	AX, #0
	BZ	$STORE
	MOVW	AX, #3F80H
STORE:	MOVW	_@RTARG2, AX
	POP	AX
	RET
	END
