; Word multiply: AX = word _@RTARG0 x AX (the low word; the same for both signs); _@RTARG0 is used.
	NAME	RIUMUL
	PUBLIC	@@iumul, @@ismul
	EXTRN	_@RTARG0, _@RTARG1

@@LCODE	CSEG
@@iumul:
@@ismul:
	PUSH	BC
	PUSH	DE
	MOVW	DE,AX
	MOVW	BC,#0
	MOV	X,#16
LOOP:	MOV	A,C
	ADD	A,A
	MOV	C,A
	MOV	A,B
	ROLC	A,1
	MOV	B,A
	MOV	A,_@RTARG0
	ADD	A,A
	MOV	_@RTARG0,A
	MOV	A,_@RTARG1
	ROLC	A,1
	MOV	_@RTARG1,A
	BNC	$NEXT
	MOV	A,C
	ADD	A,E
	MOV	C,A
	MOV	A,B
	ADDC	A,D
	MOV	B,A
NEXT:	DEC	X
	BNZ	$LOOP
	MOVW	AX,BC
	POP	DE
	POP	BC
	RET
	END
