; Compact frame release: AX = the code word of @@cprep2. As releasing the automatic area, then
; pop ax / movw <word>,ax for the register words in the reverse order, the first parameter's
; epilogue (pop ax; pop ax / pop ax; pop ax / movw _@KREG12,ax; and _@KREG14 for 8C0H) and pop
; hl. BC and DE are kept; AX and the flags are used.
	NAME	RCDISP2
	PUBLIC	@@cdisp2
	EXTRN	_@KREG00, _@KREG02, _@KREG04, _@KREG06, _@KREG08, _@KREG10, _@KREG12, _@KREG14

@@CALT	CSEG	CALLT0
@@cdisp2:	DW	BODY

@@LCODE	CSEG
BODY:	PUSH	DE
	PUSH	BC
	MOVW	DE,AX
	MOVW	AX,SP
	ADDW	AX,#6
	MOVW	HL,AX	; the frame pointer, below the automatic area
	MOV	A,E
	AND	A,#3FH
	ADD	A,A
	ADD	A,L
	MOV	L,A
	MOV	A,H
	ADDC	A,#0
	MOV	H,A
	MOV	A,D
	BF	A.5,$R12
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	MOVW	_@KREG14,AX
R12:	MOV	A,D
	BF	A.4,$RN6
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	MOVW	_@KREG12,AX
RN6:	MOV	A,D
	AND	A,#7
	CMP	A,#6
	BC	$RN5
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	MOVW	_@KREG10,AX
RN5:	MOV	A,D
	AND	A,#7
	CMP	A,#5
	BC	$RN4
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	MOVW	_@KREG08,AX
RN4:	MOV	A,D
	AND	A,#7
	CMP	A,#4
	BC	$RN3
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	MOVW	_@KREG06,AX
RN3:	MOV	A,D
	AND	A,#7
	CMP	A,#3
	BC	$RN2
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	MOVW	_@KREG04,AX
RN2:	MOV	A,D
	AND	A,#7
	CMP	A,#2
	BC	$RN1
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	MOVW	_@KREG02,AX
RN1:	MOV	A,D
	AND	A,#7
	CMP	A,#1
	BC	$FP
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	MOVW	_@KREG00,AX
FP:	MOV	A,E
	BF	A.6,$FPD
	BT	A.7,$F3
	MOV	A,D
	BT	A.3,$F5
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	BR	$FPD
F5:
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	MOVW	_@KREG12,AX
	BR	$FPD
F3:	MOV	A,D
	BT	A.3,$F6
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	BR	$FPD
F6:
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	MOVW	_@KREG14,AX
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL
	MOVW	_@KREG12,AX
FPD:
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	INCW	HL
	INCW	HL	; the caller's HL
	MOVW	BC,AX
	MOVW	AX,SP
	ADDW	AX,#4
	MOVW	DE,AX
	MOV	A,[DE]
	XCH	A,X
	INCW	DE
	MOV	A,[DE]	; the return address, below the words released
	DECW	HL
	DECW	HL
	XCH	A,X
	MOV	[HL],A
	XCH	A,X
	MOV	[HL+1],A
	MOVW	AX,HL
	XCHW	AX,BC
	MOVW	HL,AX
	MOVW	AX,BC
	POP	BC
	POP	DE
	MOVW	SP,AX
	RET
	END
