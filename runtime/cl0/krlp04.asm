; Register-variable restore: pops the words _@KREG14, _@KREG00 in this order,
; as pop ax / movw <word>,ax for each; AX ends with _@KREG00. call !@@krlp04.
	NAME	RKRLP04
	PUBLIC	@@krlp04
	EXTRN	_@KREG00, _@KREG14

@@LCODE	CSEG
@@krlp04:
	PUSH	HL
	MOVW	AX,SP
	MOVW	HL,AX	; the saved HL, the return address, then the words
	MOV	A,[HL+4]
	XCH	A,X
	MOV	A,[HL+5]
	MOVW	_@KREG14,AX
	MOV	A,[HL+6]
	XCH	A,X
	MOV	A,[HL+7]
	MOVW	_@KREG00,AX
	MOV	A,[HL+2]
	MOV	[HL+6],A
	MOV	A,[HL+3]
	MOV	[HL+7],A
	MOV	A,[HL]
	MOV	[HL+4],A
	MOV	A,[HL+1]
	MOV	[HL+5],A
	MOVW	AX,HL
	ADDW	AX,#4
	MOVW	SP,AX
	MOVW	AX,_@KREG00
	POP	HL
	RET
	END
