; Long logical not: AX and _@RTARG0-_@RTARG3 = 1 when the long is 0, else 0.
	NAME	RLUNOT
	PUBLIC	@@lunot, @@lsnot
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3

@@LCODE	CSEG
@@lunot:
@@lsnot:
	MOV	A,_@RTARG0
	OR	A,_@RTARG1
	OR	A,_@RTARG2
	OR	A,_@RTARG3
	CMP	A,#1	; CY exactly when the long is 0
	MOV	A,#0
	ROLC	A,1
	MOV	_@RTARG0,A
	MOV	_@RTARG1,#0
	MOVW	_@RTARG2,#0
	MOV	X,A
	MOV	A,#0
	RET
	END
