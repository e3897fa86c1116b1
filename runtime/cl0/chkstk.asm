; Stack check: returns while the caller's SP - DE stays at or above _@STEND, else stops at
; _@stkovf. DE and the flags are used.
	NAME	RCHKSTK
	PUBLIC	_@chkstk
	EXTRN	_@STEND, _@stkovf

@@LCODE	CSEG
_@chkstk:
	PUSH	AX
	MOVW	AX,SP
	ADDW	AX,#4	; the caller's SP
	XCH	A,X
	SUB	A,E
	XCH	A,X
	SUBC	A,D
	BC	$OVER
	CMPW	AX,#_@STEND
	BC	$OVER
	POP	AX
	RET
OVER:	BR	!_@stkovf
	END
