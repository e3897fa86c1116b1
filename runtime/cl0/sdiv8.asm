; Signed 8 / 8 division core: _@RTARG0 = dividend, A = divisor; returns X = quotient
; (toward zero), A = remainder (the dividend's sign); B, C, _@RTARG0 and the flags are used.
	NAME	RXSDV8
	PUBLIC	@@xsdv8
	EXTRN	_@RTARG0, @@xudv8

@@LCODE	CSEG
@@xsdv8:
	MOV	C,A
	MOV	A,_@RTARG0
	MOV	X,A
	XOR	A,C
	MOV	_@RTARG0,A	; bit 7: the quotient is negative; bit 0: the dividend is
	CLR1	_@RTARG0.0
	MOV	A,C
	CMP	A,#0
	BNZ	$DNZ
	CLR1	_@RTARG0.7	; by zero the quotient stays all ones
DNZ:	BF	A.7,$DPOS
	XOR	A,#0FFH
	INC	A
	MOV	C,A
DPOS:	MOV	A,X
	BF	A.7,$NPOS
	SET1	_@RTARG0.0
	XOR	A,#0FFH
	INC	A
	MOV	X,A
NPOS:	CALL	!@@xudv8
	BF	_@RTARG0.0,$RPOS
	XOR	A,#0FFH
	INC	A
RPOS:	BF	_@RTARG0.7,$QPOS
	XCH	A,X
	XOR	A,#0FFH
	INC	A
	XCH	A,X
QPOS:	RET
	END
