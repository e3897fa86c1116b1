; Body of the common-area restores @@krl02 ... @@krl16 (and their interrupt names): entered
; by a branch with the caller's AX pushed and A = n, the number of top common bytes (even).
; Pops the words into _@KREG14, _@KREG12, ..., _@KREG(16-n) as pop ax / movw <word>,ax for
; each would; every register and flag is kept.
	NAME	RXKRL
	PUBLIC	@@xkrl
	EXTRN	_@KREG14

@@LCODE	CSEG
@@xkrl:
	PUSH	PSW
	PUSH	BC
	PUSH	DE
	PUSH	HL	; HL, DE, BC, PSW, AX, the return address: 11 bytes, then the words
	MOV	C,A
	MOVW	AX,SP
	ADDW	AX,#11
	MOVW	HL,AX
	MOVW	DE,#_@KREG14
WORD:	MOV	A,[HL]
	MOV	[DE],A
	INCW	HL
	INCW	DE
	MOV	A,[HL]
	MOV	[DE],A
	INCW	HL
	DECW	DE
	DECW	DE
	DECW	DE
	DEC	C
	DBNZ	C,$WORD
	MOVW	AX,SP	; the 11 bytes up, over the words
	ADDW	AX,#11
	MOVW	DE,AX
	MOV	B,#11
MOVE:	DECW	DE
	DECW	HL
	MOV	A,[DE]
	MOV	[HL],A
	DBNZ	B,$MOVE
	MOVW	AX,HL
	MOVW	SP,AX
	POP	HL
	POP	DE
	POP	BC
	POP	PSW
	POP	AX
	RET
	END
