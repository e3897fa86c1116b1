; Byte multiply: A = _@RTARG0 x A (the low byte; the same for both signs).
	NAME	RCUMUL
	PUBLIC	@@cumul, @@csmul
	EXTRN	_@RTARG0

@@LCODE	CSEG
@@cumul:
@@csmul:
	PUSH	BC
	MOV	C,A	; multiplier, from its top bit down
	MOV	B,#8
	MOV	A,#0
LOOP:	ADD	A,A
	XCH	A,C
	ADD	A,A
	XCH	A,C
	BNC	$NEXT
	ADD	A,_@RTARG0
NEXT:	DBNZ	B,$LOOP
	POP	BC
	RET
	END
