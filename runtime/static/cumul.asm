; Byte multiply of the static model: A = C x A (the low byte; the same for both signs).
	NAME	RSCUMUL
	PUBLIC	@@cumul

@@LCODE	CSEG
@@cumul:
	PUSH	BC
	PUSH	DE
	MOV	E,A	; multiplier, from its top bit down
	MOV	B,#8
	MOV	A,#0
LOOP:	ADD	A,A
	XCH	A,E
	ADD	A,A
	XCH	A,E
	BNC	$NEXT
	ADD	A,C
NEXT:	DBNZ	B,$LOOP
	POP	DE
	POP	BC
	RET
	END
