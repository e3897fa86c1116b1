; Long logical and: AX and _@RTARG0-_@RTARG3 = 1 when neither the long _@RTARG0-_@RTARG3
; nor the long in _@RTARG4-_@RTARG5 (low word) and AX (high word) is 0, else 0.
	NAME	RLUAND
	PUBLIC	@@luand, @@lsand
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, _@RTARG5

@@LCODE	CSEG
@@luand:
@@lsand:
	OR	A, X
	OR	A, _@RTARG4
	OR	A, _@RTARG5
	BZ	$STORE		; the right operand is 0: A is the result
	MOV	A, _@RTARG0
	OR	A, _@RTARG1
	OR	A, _@RTARG2
	OR	A, _@RTARG3
	BZ	$STORE
	MOV	A, #1
STORE:	MOV	_@RTARG0, A
	MOV	_@RTARG1, #0
	MOVW	_@RTARG2, #0
	MOV	X, A
	MOV	A, #0
	RET
	END
