; Register-variable restore: pops the words _@KREG14, _@KREG04, _@KREG02, _@KREG00 in this order,
; as pop ax / movw <word>,ax for each; AX ends with _@KREG00. call !@@krlp08.
	NAME	RKRLP08
	PUBLIC	@@krlp08
	EXTRN	_@KREG00, _@KREG02, _@KREG04, _@KREG14

@@LCODE	CSEG
@@krlp08:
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
	MOVW	_@KREG04,AX
	MOV	A,[HL+8]
	XCH	A,X
	MOV	A,[HL+9]
	MOVW	_@KREG02,AX
	MOV	A,[HL+10]
	XCH	A,X
	MOV	A,[HL+11]
	MOVW	_@KREG00,AX
	MOV	A,[HL+2]
	MOV	[HL+10],A
	MOV	A,[HL+3]
	MOV	[HL+11],A
	MOV	A,[HL]
	MOV	[HL+8],A
	MOV	A,[HL+1]
	MOV	[HL+9],A
	MOVW	AX,HL
	ADDW	AX,#8
	MOVW	SP,AX
	MOVW	AX,_@KREG00
	POP	HL
	RET
	END
