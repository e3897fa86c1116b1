; Int shifts: AX = the word _@RTARG0 shifted by AX bits (any count; 16 or more shifts every
; bit out): @@iulsh / @@islsh left, @@iursh right with zeros coming in, @@isrsh right with
; copies of the sign coming in.
	NAME	RISHIFT
	PUBLIC	@@iulsh, @@islsh, @@iursh, @@isrsh
	EXTRN	_@RTARG0

@@LCODE	CSEG
@@iulsh:
@@islsh:
	PUSH	BC
	MOV	B, #0		; B: 0 left, 1 right, 2 right with the sign
	BR	$COUNT
@@iursh:
	PUSH	BC
	MOV	B, #1
	BR	$COUNT
@@isrsh:
	PUSH	BC
	MOV	B, #2
COUNT:	CMP	A, #0
	BNZ	$ALL		; a count of 256 or more
	MOV	A, X
	CMP	A, #16
	BC	$LOAD
ALL:	MOV	A, #16		; as far as any bit reaches
LOAD:	INC	A
	MOV	C, A		; the count + 1: a count of 0 falls through the loop
	MOVW	AX, _@RTARG0
	BR	$NEXT
LOOP:	XCH	A, B
	CMP	A, #1
	XCH	A, B
	BZ	$RIGHT
	BNC	$SIGN
	XCH	A, X
	ADD	A, A
	XCH	A, X
	ROLC	A, 1
	BR	$NEXT
SIGN:	MOV1	CY, A.7
	BR	$ROTATE
RIGHT:	CLR1	CY
ROTATE:	RORC	A, 1
	XCH	A, X
	RORC	A, 1
	XCH	A, X
NEXT:	DBNZ	C, $LOOP
	POP	BC
	RET
	END
