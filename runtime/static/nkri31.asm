; Parameter copy: AX to _@NRAT04/05, BC to _@NRAT06/07, HL to _@KREG14/15;
; every register and flag kept. call !@@nkri31.
	NAME	RNKRI31
	PUBLIC	@@nkri31
	EXTRN	_@NRAT04, _@NRAT06, _@KREG14

@@LCODE	CSEG
@@nkri31:
	MOVW	_@NRAT04,AX
	XCHW	AX,BC
	MOVW	_@NRAT06,AX
	XCHW	AX,BC
	XCHW	AX,HL
	MOVW	_@KREG14,AX
	XCHW	AX,HL
	RET
	END
