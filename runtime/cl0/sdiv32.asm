; Signed 32 / 32 division core: as @@xudv32 with signed operands; the quotient goes
; toward zero, the remainder takes the dividend's sign; _@RTARG4-_@RTARG5 are used.
	NAME	RXSDV32
	PUBLIC	@@xsdv32
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, _@RTARG5, @@xudv32, @@lurev

@@LCODE	CSEG
@@xsdv32:
	MOV	A,_@RTARG3
	XOR	A,H
	AND	A,#80H
	MOV	X,A	; bit 7: the quotient is negative; bit 0: the dividend is
	MOV	A,_@RTARG4
	OR	A,_@RTARG5
	OR	A,L
	OR	A,H
	BNZ	$DNZ
	MOV	X,#0	; by zero the quotient stays all ones
DNZ:	MOV	A,H
	BF	A.7,$DPOS
	MOV	A,#0
	SUB	A,_@RTARG4
	MOV	_@RTARG4,A
	MOV	A,#0
	SUBC	A,_@RTARG5
	MOV	_@RTARG5,A
	MOV	A,#0
	SUBC	A,L
	MOV	L,A
	MOV	A,#0
	SUBC	A,H
	MOV	H,A
DPOS:	BF	_@RTARG3.7,$NPOS
	MOV	A,X
	OR	A,#1
	MOV	X,A
	CALL	!@@lurev
NPOS:	PUSH	AX
	CALL	!@@xudv32
	POP	AX
	MOV	A,X
	BF	A.0,$RPOS
	MOV	A,#0
	SUB	A,C
	MOV	C,A
	MOV	A,#0
	SUBC	A,B
	MOV	B,A
	MOV	A,#0
	SUBC	A,E
	MOV	E,A
	MOV	A,#0
	SUBC	A,D
	MOV	D,A
RPOS:	MOV	A,X
	BF	A.7,$QPOS
	CALL	!@@lurev
QPOS:	RET
	END
