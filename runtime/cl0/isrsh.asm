; Int right shift: AX = the word _@RTARG0 shifted right by AX bits, copies of the sign
; coming in (any count; 16 or more gives the sign in every bit).
	NAME	RISRSH
	PUBLIC	@@isrsh
	EXTRN	_@RTARG0

@@LCODE	CSEG
@@isrsh:
	PUSH	BC
	CMP	A, #0
	BNZ	$ALL		; a count of 256 or more
	MOV	A, X
	CMP	A, #16
	BC	$COUNT
ALL:	MOV	A, #15		; as far as the sign reaches
COUNT:	INC	A
	MOV	C, A		; the count + 1: a count of 0 falls through the loop
	MOVW	AX, _@RTARG0
	BR	$NEXT
LOOP:	MOV1	CY, A.7
	RORC	A, 1
	XCH	A, X
	RORC	A, 1
	XCH	A, X
NEXT:	DBNZ	C, $LOOP
	POP	BC
	RET
	END
