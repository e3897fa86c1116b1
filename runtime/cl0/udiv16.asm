; Unsigned 16 / 16 division core: word _@RTARG0 = dividend, DE = divisor; returns the
; quotient in _@RTARG0, the remainder in BC; AX and the flags are used.
	NAME	RXUDV16
	PUBLIC	@@xudv16
	EXTRN	_@RTARG0, _@RTARG1

@@LCODE	CSEG
@@xudv16:
	MOVW	BC,#0
	MOV	X,#16
LOOP:	MOV	A,_@RTARG0
	ADD	A,A
	MOV	_@RTARG0,A
	MOV	A,_@RTARG1
	ROLC	A,1
	MOV	_@RTARG1,A
	MOV	A,C
	ROLC	A,1
	MOV	C,A
	MOV	A,B
	ROLC	A,1
	MOV	B,A
	BC	$SUBT
	MOV	A,C
	SUB	A,E
	MOV	A,B
	SUBC	A,D
	BC	$NEXT
SUBT:	MOV	A,C
	SUB	A,E
	MOV	C,A
	MOV	A,B
	SUBC	A,D
	MOV	B,A
	INC	_@RTARG0
NEXT:	DEC	X
	BNZ	$LOOP
	RET
	END
