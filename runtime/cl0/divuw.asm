; The DIVUW C instruction for chips without it: AX = AX / C, C = AX % C; no flag
; changes; by zero AX = FFFFH and C = the dividend's low byte. callt [@@divuw], or call !@@divuwe.
	NAME	RDIVUW
	PUBLIC	@@divuw, @@divuwe

@@CALT	CSEG	CALLT0
@@divuw:	DW	BODY

@@LCODE	CSEG
BODY:
@@divuwe:
	PUSH	PSW
	PUSH	DE
	MOV	D,#0	; remainder
	MOV	E,#16
LOOP:	XCH	A,X
	ADD	A,A
	XCH	A,X
	ROLC	A,1
	XCH	A,D
	ROLC	A,1
	XCH	A,D
	BC	$SUBT
	XCH	A,D
	CMP	A,C
	XCH	A,D
	BC	$NEXT
SUBT:	XCH	A,D
	SUB	A,C
	XCH	A,D
	INC	X
NEXT:	DEC	E
	BNZ	$LOOP
	XCH	A,D
	MOV	C,A
	XCH	A,D
	POP	DE
	POP	PSW
	RET
	END
