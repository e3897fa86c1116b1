; Parameter copy: AX to _@NRAT06/07, BC to _@KREG14/15, HL to _@KREG12/13;
; every register and flag kept. call !@@nkri32.
	NAME	RNKRI32
	PUBLIC	@@nkri32
	EXTRN	_@NRAT06, _@KREG14, _@KREG12

@@LCODE	CSEG
@@nkri32:
	MOVW	_@NRAT06,AX
	XCHW	AX,BC
	MOVW	_@KREG14,AX
	XCHW	AX,BC
	XCHW	AX,HL
	MOVW	_@KREG12,AX
	XCHW	AX,HL
	RET
	END
