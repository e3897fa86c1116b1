; Long unsigned right shift of _@RTARG0-_@RTARG3 by A bits (any count; 32 or more leaves only the fill).
	NAME	RLURSH
	PUBLIC	@@lursh
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3

@@LCODE	CSEG
@@lursh:

	PUSH	AX
	MOV	X,A
	CMP	A,#0
	BZ	$DONE
LOOP:	CLR1	CY
	MOV	A,_@RTARG3
	RORC	A,1
	MOV	_@RTARG3,A
	MOV	A,_@RTARG2
	RORC	A,1
	MOV	_@RTARG2,A
	MOV	A,_@RTARG1
	RORC	A,1
	MOV	_@RTARG1,A
	MOV	A,_@RTARG0
	RORC	A,1
	MOV	_@RTARG0,A
	DEC	X
	BNZ	$LOOP
DONE:	POP	AX
	RET
	END
