; Float logical and / or: AX and _@RTARG0-_@RTARG3 = 1 when both (@@fand) or either (@@for)
; of the float _@RTARG0-_@RTARG3 and the float in _@RTARG4-_@RTARG5 (low word) and AX (high
; word) are not a zero, else 0. Only the exponents count, so zeros and subnormals are zero,
; as in @@fnot, and a NaN is not.
	NAME	RFLOG
	PUBLIC	@@fand, @@for
	EXTRN	_@RTARG0, _@RTARG2, _@RTARG3, _@RTARG4, @@luand, @@luor

@@LCODE	CSEG
@@fand:
	CALL	!EXPS
	BR	!@@luand
@@for:
	CALL	!EXPS
	BR	!@@luor
; Both operands reduced to their exponent bits, as longs.
EXPS:	AND	A, #7FH
	XCH	A, X
	AND	A, #80H
	XCH	A, X
	MOVW	_@RTARG4, #0
	MOVW	_@RTARG0, #0
	AND	_@RTARG2, #80H
	AND	_@RTARG3, #7FH
	RET
	END
