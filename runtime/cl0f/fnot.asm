; Float logical not: AX and _@RTARG0-_@RTARG3 = 1 when the float is a zero or a subnormal, else 0.
	NAME	RFNOT
	PUBLIC	@@fnot
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3

@@LCODE	CSEG
@@fnot:
	MOV	A,_@RTARG2
	AND	A,#80H
	MOV	X,A
	MOV	A,_@RTARG3
	AND	A,#7FH
	OR	A,X	; Z: the exponent is 0 (a zero or a subnormal, taken as zero)
	CMP	A,#1	; CY exactly when the float is zero
	MOV	A,#0
	ROLC	A,1
	MOV	_@RTARG0,A
	MOV	_@RTARG1,#0
	MOVW	_@RTARG2,#0
	MOV	X,A
	MOV	A,#0
	RET
	END
