; Signed 16 / 16 division core without work areas: BC = dividend, AX = divisor; returns
; BC = quotient (toward zero), HL = remainder (the dividend's sign); AX, DE and the flags
; are used.
	NAME	RXSSDV16
	PUBLIC	@@xssdv16
	EXTRN	@@xsudv16

@@LCODE	CSEG
@@xssdv16:
	MOVW	DE,AX
	MOV	A,B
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
DPOS:	MOV	A,B
	BF	A.7,$NPOS
	INC	X
	MOV	A,#0
	SUB	A,C
	MOV	C,A
	MOV	A,#0
	SUBC	A,B
	MOV	B,A
NPOS:	PUSH	AX
	CALL	!@@xsudv16
	POP	AX
	MOV	A,X
	BF	A.0,$RPOS
	MOV	A,#0
	SUB	A,L
	MOV	L,A
	MOV	A,#0
	SUBC	A,H
	MOV	H,A
	MOV	A,X
RPOS:	BF	A.7,$QPOS
	MOV	A,#0
	SUB	A,C
	MOV	C,A
	MOV	A,#0
	SUBC	A,B
	MOV	B,A
QPOS:	RET
	END
