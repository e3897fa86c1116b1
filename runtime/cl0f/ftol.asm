; Float to long: _@RTARG0-_@RTARG3 converted in place, truncated toward zero and saturated:
; @@ftols to 80000000H-7FFFFFFFH, @@ftolu to 0-FFFFFFFFH (negative values give 0). A NaN gives
; 0; subnormals count as zeros.
	NAME	RFTOL
	PUBLIC	@@ftols, @@ftolu
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, @@lulsh, @@lursh, @@lurev

@@LCODE	CSEG
@@ftolu:
	PUSH	AX
	MOV	A, #32		; the first power of two out of range
	BR	$CONV
@@ftols:
	PUSH	AX
	MOV	A, #31
CONV:	PUSH	BC
	MOV	C, A
	MOV	A, _@RTARG3
	MOV	B, A		; B: the sign in bit 7
	MOV	A, _@RTARG2
	ROL	A, 1
	MOV	A, _@RTARG3
	ROLC	A, 1		; the biased exponent
	CMP	A, #0FFH
	BNZ	$FIN
	MOV	A, _@RTARG2	; infinity or NaN
	AND	A, #7FH
	OR	A, _@RTARG1
	OR	A, _@RTARG0
	BNZ	$ZERO
	MOV	A, #0FFH
FIN:	CMP	A, #127
	BC	$ZERO		; below 1 in magnitude
	SUB	A, #127		; the position of the leading bit
	XCH	A, B
	BF	A.7, $POS
	XCH	A, B
	XCH	A, C
	CMP	A, #32
	XCH	A, C
	BZ	$ZERO		; a negative value to unsigned
	XCH	A, B
POS:	XCH	A, B
	CMP	A, C
	BNC	$SAT
	MOV	_@RTARG3, #0
	SET1	_@RTARG2.7	; the significand, its leading bit at 23
	CMP	A, #23
	BC	$RIGHT
	SUB	A, #23
	CALL	!@@lulsh
	BR	$SIGN
RIGHT:	XOR	A, #0FFH
	ADD	A, #24		; 23 - position
	CALL	!@@lursh
SIGN:	MOV	A, B
	BF	A.7, $DONE
	CALL	!@@lurev
DONE:	POP	BC
	POP	AX
	RET
SAT:	MOV	A, B
	BT	A.7, $SATN
	MOVW	AX, #0FFFFH
	MOVW	_@RTARG0, AX
	MOV	A, C
	CMP	A, #32
	MOVW	AX, #0FFFFH
	BZ	$SATU
	MOVW	AX, #7FFFH
SATU:	MOVW	_@RTARG2, AX
	BR	$DONE
SATN:	MOVW	_@RTARG0, #0
	MOVW	AX, #8000H
	MOVW	_@RTARG2, AX
	BR	$DONE
ZERO:	MOVW	_@RTARG0, #0
	MOVW	_@RTARG2, #0
	BR	$DONE
	END
