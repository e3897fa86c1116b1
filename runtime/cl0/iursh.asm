; Unsigned int right shift: AX = the word _@RTARG0 shifted right by AX bits, zeros coming
; in (any count; 16 or more gives 0).
	NAME	RIURSH
	PUBLIC	@@iursh
	EXTRN	_@RTARG0

@@LCODE	CSEG
@@iursh:
	PUSH	BC
	CMP	A, #0
	BNZ	$ZERO		; a count of 256 or more
	MOV	A, X
	CMP	A, #16
	BNC	$ZERO
	INC	A
	MOV	C, A		; the count + 1: a count of 0 falls through the loop
	MOVW	AX, _@RTARG0
	BR	$NEXT
LOOP:	CLR1	CY
	RORC	A, 1
	XCH	A, X
	RORC	A, 1
	XCH	A, X
NEXT:	DBNZ	C, $LOOP
	POP	BC
	RET
ZERO:	MOVW	AX, #0
	POP	BC
	RET
	END
