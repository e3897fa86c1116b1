; Compact frame set-up: DE = the code word. As push hl; the first parameter (bits 6-7 and 11:
; 40H push ax; C0H push bc / push ax; 840H the word into _@KREG12-13, the old words pushed;
; 8C0H that and _@KREG14 from BC); the register words (bits 8-10: how many from _@KREG00 up;
; 1000H _@KREG12, 2000H _@KREG14), each movw ax,<word> / push ax; the automatic area (bits 0-5:
; its size / 2) as movw ax,sp / subw / movw sp,ax / movw hl,ax; then, by bits 14-15, the word
; at the frame pointer + the frame bytes into _@KREG14 (4000H) or HL (C000H). 8000H alone is
; movw hl,ax, which the frame pointer replaces. DE and the flags are used.
	NAME	RCPREP2
	PUBLIC	@@cprep2
	EXTRN	_@KREG00, _@KREG02, _@KREG04, _@KREG06, _@KREG08, _@KREG10, _@KREG12, _@KREG13, _@KREG14

@@CALT	CSEG	CALLT0
@@cprep2:	DW	BODY

@@LCODE	CSEG
BODY:	XCHW	AX,HL
	PUSH	AX	; the caller's HL, first word of the frame (one word low for now)
	MOVW	AX,SP
	XCHW	AX,HL	; HL: that word, the return address above it
; The first parameter: code bits 6, 7 and 11.
	XCH	A,E
	BF	A.6,$NOFP
	BT	A.7,$FP3
	XCH	A,E
	XCH	A,D
	BT	A.3,$FP5
	XCH	A,D
	PUSH	AX
	BR	$REGS
FP5:	XCH	A,D
	XCH	A,X
	XCH	A,_@KREG12
	XCH	A,X
	XCH	A,_@KREG13
	PUSH	AX
	BR	$REGS
FP3:	XCH	A,E
	XCH	A,D
	BT	A.3,$FP6
	XCH	A,D
	PUSH	BC
	PUSH	AX
	BR	$REGS
FP6:	XCH	A,D
	XCH	A,X
	XCH	A,_@KREG12
	XCH	A,X
	XCH	A,_@KREG13
	PUSH	AX
	MOVW	AX,_@KREG14
	PUSH	AX
	MOVW	AX,BC
	MOVW	_@KREG14,AX
	BR	$REGS
NOFP:	XCH	A,E
; Register variables: code bits 8-10 count words from _@KREG00 up; bit 12 _@KREG12, bit 13
; _@KREG14.
REGS:
	MOV	A,D
	AND	A,#7
	CMP	A,#1
	BC	$RV12
	MOVW	AX,_@KREG00
	PUSH	AX
	MOV	A,D
	AND	A,#7
	CMP	A,#2
	BC	$RV12
	MOVW	AX,_@KREG02
	PUSH	AX
	MOV	A,D
	AND	A,#7
	CMP	A,#3
	BC	$RV12
	MOVW	AX,_@KREG04
	PUSH	AX
	MOV	A,D
	AND	A,#7
	CMP	A,#4
	BC	$RV12
	MOVW	AX,_@KREG06
	PUSH	AX
	MOV	A,D
	AND	A,#7
	CMP	A,#5
	BC	$RV12
	MOVW	AX,_@KREG08
	PUSH	AX
	MOV	A,D
	AND	A,#7
	CMP	A,#6
	BC	$RV12
	MOVW	AX,_@KREG10
	PUSH	AX
RV12:	MOV	A,D
	BF	A.4,$RV14
	MOVW	AX,_@KREG12
	PUSH	AX
RV14:	MOV	A,D
	BF	A.5,$MOVE
	MOVW	AX,_@KREG14
	PUSH	AX
; The words are below the return address: move them up one word, the return address to
; below the automatic area (code bits 0-5: its size / 2).
MOVE:	MOV	A,[HL+2]
	XCH	A,X
	MOV	A,[HL+3]
	PUSH	AX	; the return address
	MOVW	AX,SP
	MOV	A,L
	SUB	A,X	; the bytes saved
	MOV	X,A
	XCH	A,D
	AND	A,#0C0H
	OR	A,X
	XCH	A,D	; their count in D's low bits
	XCH	A,E
	AND	A,#3FH
	ADD	A,A
	ADD	A,X
	XCH	A,E	; E: the frame bytes
	MOVW	AX,HL
	ADDW	AX,#2
	XCH	A,X
	SUB	A,E
	XCH	A,X
	SUBC	A,#0	; where the return address goes
	PUSH	AX
MV:	MOV	A,[HL+1]
	MOV	[HL+3],A
	DECW	HL
	DEC	D
	MOV	A,D
	AND	A,#3FH
	BNZ	$MV
	POP	HL
	POP	AX
	XCH	A,X
	MOV	[HL],A
	XCH	A,X
	MOV	[HL+1],A
	MOVW	AX,HL
	MOVW	SP,AX
	INCW	HL
	INCW	HL
	MOVW	AX,HL	; HL = AX = the frame pointer
; The first stack parameter, at the frame pointer + the frame bytes: code bits 14-15 = 01
; into _@KREG14, 11 into HL.
	MOV	A,D
	BT	A.7,$LHL
	BF	A.6,$DONE
	PUSH	BC
	MOV	A,E
	MOV	C,A
	MOV	A,[HL+C]
	XCH	A,X
	INC	C
	MOV	A,[HL+C]
	POP	BC
	MOVW	_@KREG14,AX
	RET
LHL:	BF	A.6,$DONE
	PUSH	BC
	MOV	A,E
	MOV	C,A
	MOV	A,[HL+C]
	XCH	A,X
	INC	C
	MOV	A,[HL+C]
	POP	BC
	MOVW	HL,AX
DONE:	MOVW	AX,HL
	RET
	END
