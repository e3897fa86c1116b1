; Signed 8 / 8 division core without work areas: X = dividend, C = divisor; returns
; X = quotient (toward zero), A = remainder (the dividend's sign); B, C, E and the flags
; are used.
	NAME	RXSSDV8
	PUBLIC	@@xssdv8
	EXTRN	@@xudv8

@@LCODE	CSEG
@@xssdv8:
	MOV	A,X
	XOR	A,C
	AND	A,#80H
	MOV	E,A	; bit 7: the quotient is negative; bit 0: the dividend is
	MOV	A,C
	CMP	A,#0
	BNZ	$DNZ
	MOV	E,#0	; by zero the quotient stays all ones
DNZ:	BF	A.7,$DPOS
	XOR	A,#0FFH
	INC	A
	MOV	C,A
DPOS:	MOV	A,X
	BF	A.7,$NPOS
	INC	E
	XOR	A,#0FFH
	INC	A
	MOV	X,A
NPOS:	CALL	!@@xudv8
	XCH	A,E	; A = the sign bits, E = the remainder
	BF	A.0,$RPOS
	XCH	A,E
	XOR	A,#0FFH
	INC	A
	XCH	A,E
RPOS:	BF	A.7,$QPOS
	XCH	A,X
	XOR	A,#0FFH
	INC	A
	XCH	A,X
QPOS:	XCH	A,E
	RET
	END
