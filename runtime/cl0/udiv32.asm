; Unsigned 32 / 32 division core: _@RTARG0-_@RTARG3 = dividend, divisor low word in
; _@RTARG4-_@RTARG5 and high word in HL; returns the quotient in _@RTARG0-_@RTARG3 and the
; remainder in BC (low word) and DE (high word); AX and the flags are used.
	NAME	RXUDV32
	PUBLIC	@@xudv32
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, _@RTARG5

@@LCODE	CSEG
@@xudv32:
	MOVW	BC,#0
	MOVW	DE,#0
	MOV	X,#32
LOOP:	MOV	A,_@RTARG0
	ADD	A,A
	MOV	_@RTARG0,A
	MOV	A,_@RTARG1
	ROLC	A,1
	MOV	_@RTARG1,A
	MOV	A,_@RTARG2
	ROLC	A,1
	MOV	_@RTARG2,A
	MOV	A,_@RTARG3
	ROLC	A,1
	MOV	_@RTARG3,A
	MOV	A,C
	ROLC	A,1
	MOV	C,A
	MOV	A,B
	ROLC	A,1
	MOV	B,A
	MOV	A,E
	ROLC	A,1
	MOV	E,A
	MOV	A,D
	ROLC	A,1
	MOV	D,A
	BC	$SUBT
	MOV	A,C
	SUB	A,_@RTARG4
	MOV	A,B
	SUBC	A,_@RTARG5
	MOV	A,E
	SUBC	A,L
	MOV	A,D
	SUBC	A,H
	BC	$NEXT
SUBT:	MOV	A,C
	SUB	A,_@RTARG4
	MOV	C,A
	MOV	A,B
	SUBC	A,_@RTARG5
	MOV	B,A
	MOV	A,E
	SUBC	A,L
	MOV	E,A
	MOV	A,D
	SUBC	A,H
	MOV	D,A
	INC	_@RTARG0
NEXT:	DEC	X
	BNZ	$LOOP
	RET
	END
