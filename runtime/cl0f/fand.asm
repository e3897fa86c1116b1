; Float logical and: AX and _@RTARG0-_@RTARG3 = 1 when neither the float _@RTARG0-_@RTARG3
; nor the float in _@RTARG4-_@RTARG5 (low word) and AX (high word) is a zero, else 0. Zeros
; and subnormals count as zero, as in @@fnot; a NaN is not zero.
	NAME	RFAND
	PUBLIC	@@fand
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3

@@LCODE	CSEG
@@fand:
	AND	A, #7FH
	XCH	A, X
	AND	A, #80H
	OR	A, X		; Z: the right operand's exponent is 0
	BZ	$STORE
	MOV	A, _@RTARG2
	AND	A, #80H
	MOV	X, A
	MOV	A, _@RTARG3
	AND	A, #7FH
	OR	A, X		; Z: the left operand's exponent is 0
	BZ	$STORE
	MOV	A, #1
STORE:	MOV	_@RTARG0, A
	MOV	_@RTARG1, #0
	MOVW	_@RTARG2, #0
	MOV	X, A
	MOV	A, #0
	RET
	END
