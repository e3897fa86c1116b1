; Signed 16 / 16 division core: word _@RTARG0 = dividend, AX = divisor; returns the
; quotient (toward zero) in _@RTARG0 and the remainder (the dividend's sign) in BC; AX, DE
; and the flags are used.
	NAME	RXSDV16
	PUBLIC	@@xsdv16
	EXTRN	_@RTARG0, _@RTARG1, @@xudv16

@@LCODE	CSEG
@@xsdv16:
	MOVW	DE,AX
	MOV	A,_@RTARG1
	XOR	A,D
	AND	A,#80H
	MOV	X,A	; bit 7: the quotient is negative; bit 0: the dividend is
	MOV	A,E
	OR	A,D
	BNZ	$DNZ
	MOV	X,#0	; by zero the quotient stays all ones
DNZ:	MOV	A,D
	BF	A.7,$DPOS
	MOV	A,#0
	SUB	A,E
	MOV	E,A
	MOV	A,#0
	SUBC	A,D
	MOV	D,A
DPOS:	BF	_@RTARG1.7,$NPOS
	MOV	A,X
	OR	A,#1
	MOV	X,A
	MOV	A,#0
	SUB	A,_@RTARG0
	MOV	_@RTARG0,A
	MOV	A,#0
	SUBC	A,_@RTARG1
	MOV	_@RTARG1,A
NPOS:	PUSH	AX
	CALL	!@@xudv16
	POP	AX
	MOV	A,X
	BF	A.0,$RPOS
	MOV	A,#0
	SUB	A,C
	MOV	C,A
	MOV	A,#0
	SUBC	A,B
	MOV	B,A
RPOS:	MOV	A,X
	BF	A.7,$QPOS
	MOV	A,#0
	SUB	A,_@RTARG0
	MOV	_@RTARG0,A
	MOV	A,#0
	SUBC	A,_@RTARG1
	MOV	_@RTARG1,A
QPOS:	RET
	END
