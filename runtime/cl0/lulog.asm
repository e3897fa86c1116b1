; Long logical and / or: AX and _@RTARG0-_@RTARG3 = 1 when both (@@luand, @@lsand) or either
; (@@luor, @@lsor) of the long _@RTARG0-_@RTARG3 and the long in _@RTARG4-_@RTARG5 (low
; word) and AX (high word) are not 0, else 0.
	NAME	RLULOG
	PUBLIC	@@luand, @@lsand, @@luor, @@lsor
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
	BR	$TRUE
@@luor:
@@lsor:
	OR	A, X
	OR	A, _@RTARG4
	OR	A, _@RTARG5
	OR	A, _@RTARG0
	OR	A, _@RTARG1
	OR	A, _@RTARG2
	OR	A, _@RTARG3
	BZ	$STORE		; both are 0: A is the result
TRUE:	MOV	A, #1
STORE:	MOV	_@RTARG0, A
	MOV	_@RTARG1, #0
	MOVW	_@RTARG2, #0
	MOV	X, A
	MOV	A, #0
	RET
	END
