; Unsigned 8 / 8 division core: X = dividend, C = divisor; returns X = quotient,
; A = remainder; B and the flags are used. By zero: quotient FFH, remainder the dividend.
	NAME	RXUDV8
	PUBLIC	@@xudv8

@@LCODE	CSEG
@@xudv8:
	MOV	A,#0
	MOV	B,#8
LOOP:	XCH	A,X
	ADD	A,A
	XCH	A,X
	ROLC	A,1
	BC	$SUBT	; the remainder outgrew a byte: certainly above the divisor
	CMP	A,C
	BC	$NEXT
SUBT:	SUB	A,C
	INC	X
NEXT:	DBNZ	B,$LOOP
	RET
	END
