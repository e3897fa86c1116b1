; Long left shift of _@RTARG0-_@RTARG3 by A bits (any count; 32 or more leaves only the fill).
	NAME	RLULSH
	PUBLIC	@@lulsh, @@lslsh
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3

@@LCODE	CSEG
@@lulsh:
@@lslsh:

	PUSH	AX
	MOV	X,A
	CMP	A,#0
	BZ	$DONE
LOOP:	MOV	A,_@RTARG0
	ADD	A,A
	MOV	_@RTARG0,A
	MOV	A,_@RTARG1
	ROLC	A,1
	MOV	_@RTARG1,A
	MOV	A,_@RTARG2
	ROLC	A,1
	MOV	_@RTARG2,A
	MOV	A,_@RTARG3
	ROLC	A,1
	MOV	_@RTARG3,A
	DEC	X
	BNZ	$LOOP
DONE:	POP	AX
	RET
	END
