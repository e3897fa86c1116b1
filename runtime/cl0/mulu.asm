; The MULU X instruction for chips without it: AX = A x X; no flag changes.
; callt [@@mulu], or call !@@mulue.
	NAME	RMULU
	PUBLIC	@@mulu, @@mulue

@@CALT	CSEG	CALLT0
@@mulu:	DW	BODY

@@LCODE	CSEG
BODY:
@@mulue:
	PUSH	PSW
	PUSH	BC
	PUSH	DE
	MOV	B,A	; multiplier, from its top bit down
	MOV	A,X
	MOV	C,A
	MOVW	AX,#0
	MOV	E,#8
LOOP:	XCH	A,X
	ADD	A,A
	XCH	A,X
	ROLC	A,1
	XCH	A,B
	ADD	A,A
	XCH	A,B
	BNC	$NEXT
	XCH	A,X
	ADD	A,C
	XCH	A,X
	ADDC	A,#0
NEXT:	DEC	E
	BNZ	$LOOP
	POP	DE
	POP	BC
	POP	PSW
	RET
	END
