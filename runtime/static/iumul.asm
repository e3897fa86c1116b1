; Word multiply of the static model: AX = BC x AX (the low word; the same for both signs);
; BC is used.
	NAME	RSIUMUL
	PUBLIC	@@iumul

@@LCODE	CSEG
@@iumul:
	PUSH	DE
	PUSH	HL
	MOVW	DE,#0	; the product
	MOV	L,#16
LOOP:	CLR1	CY	; the multiplier AX from its low bit up
	RORC	A,1
	XCH	A,X
	RORC	A,1
	XCH	A,X
	BNC	$NEXT
	XCH	A,E	; DE += BC
	ADD	A,C
	XCH	A,E
	XCH	A,D
	ADDC	A,B
	XCH	A,D
NEXT:	XCH	A,C	; BC += BC
	ADD	A,A
	XCH	A,C
	XCH	A,B
	ROLC	A,1
	XCH	A,B
	DEC	L
	BNZ	$LOOP
	MOVW	AX,DE
	POP	HL
	POP	DE
	RET
	END
