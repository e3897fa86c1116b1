; Unsigned 16 / 16 division core without work areas: BC = dividend, DE = divisor; returns
; BC = quotient, HL = remainder; AX and the flags are used. By zero: quotient FFFFH,
; remainder the dividend.
	NAME	RXSUDV16
	PUBLIC	@@xsudv16

@@LCODE	CSEG
@@xsudv16:
	MOVW	HL,#0
	MOV	X,#16
LOOP:	MOV	A,C
	ADD	A,A
	MOV	C,A
	MOV	A,B
	ROLC	A,1
	MOV	B,A
	MOV	A,L
	ROLC	A,1
	MOV	L,A
	MOV	A,H
	ROLC	A,1
	MOV	H,A
	BC	$SUBT	; the remainder outgrew a word: certainly above the divisor
	MOV	A,L
	SUB	A,E
	MOV	A,H
	SUBC	A,D
	BC	$NEXT
SUBT:	MOV	A,L
	SUB	A,E
	MOV	L,A
	MOV	A,H
	SUBC	A,D
	MOV	H,A
	INC	C
NEXT:	DEC	X
	BNZ	$LOOP
	RET
	END
