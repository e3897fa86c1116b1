; Int left shift: AX = the word _@RTARG0 shifted left by AX bits (any count; 16 or more
; gives 0). The same code serves int and unsigned int.
	NAME	RIULSH
	PUBLIC	@@iulsh, @@islsh
	EXTRN	_@RTARG0

@@LCODE	CSEG
@@iulsh:
@@islsh:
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
LOOP:	XCH	A, X
	ADD	A, A
	XCH	A, X
	ROLC	A, 1
NEXT:	DBNZ	C, $LOOP
	POP	BC
	RET
ZERO:	MOVW	AX, #0
	POP	BC
	RET
	END
