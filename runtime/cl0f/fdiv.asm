; Float divide: _@RTARG0-_@RTARG3 = a / b, with b's low word in _@RTARG4-_@RTARG5 and its
; high word in AX; _@RTARG4-_@RTARG5 and AX are used. Rounding and the special values as
; @@fadd: a NaN operand gives itself quieted; 0 / 0 and infinity / infinity give the default
; NaN, x / 0 an infinity.
;
; Work frame on the stack, HL = its base: the quotient at +0 (4 bytes, low byte first), the
; result's sign bit at +5, the remainder at +6 (4 bytes), b's significand at +10 (3 bytes),
; b as it came at +16.
	NAME	RFDIV
	PUBLIC	@@fdiv
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, @@xfcls, @@xfpak, @@xfinf, @@xfzer, @@xfnan

@@LCODE	CSEG
@@fdiv:	PUSH	BC
	PUSH	DE
	PUSH	HL
	PUSH	AX
	MOVW	AX, _@RTARG4
	PUSH	AX
	MOVW	AX, SP
	SUBW	AX, #16
	MOVW	SP, AX
	MOVW	HL, AX
	MOV	A, [HL+16]
	MOV	E, A
	MOV	[HL+10], A
	MOV	A, [HL+17]
	MOV	D, A
	MOV	[HL+11], A
	MOV	A, [HL+18]
	MOV	C, A
	OR	A, #80H
	MOV	[HL+12], A
	MOV	A, [HL+19]
	MOV	B, A
	AND	A, #80H
	MOV	[HL+5], A
	CALL	!@@xfcls
	MOV	X, A
	PUSH	AX		; b's class
	MOVW	AX, _@RTARG0
	MOVW	DE, AX
	MOV	A, E
	MOV	[HL+6], A
	MOV	A, D
	MOV	[HL+7], A
	MOVW	AX, _@RTARG2
	MOVW	BC, AX
	MOV	A, C
	OR	A, #80H
	MOV	[HL+8], A
	MOV	A, #0
	MOV	[HL+9], A
	MOV	A, B
	AND	A, #80H
	XOR	A, [HL+5]
	MOV	[HL+5], A	; the result's sign
	CALL	!@@xfcls
	POP	BC		; B: b's class; A: a's class
	CMP	A, #3
	BNZ	$ANAN
	OR	_@RTARG2, #40H
	BR	!EXIT
ANAN:	XCH	A, B
	CMP	A, #3
	XCH	A, B
	BNZ	$BNAN
	CALL	!RESB
	OR	_@RTARG2, #40H
	BR	!EXIT
	; inf / inf and 0 / 0: NaN; inf / x and x / 0: infinity; x / inf and 0 / x: zero.
BNAN:	MOV	C, A
	CMP	A, B
	BNZ	$DIFF
	CMP	A, #1
	BNZ	$DNAN		; both infinite or both zero
	BR	$BOTHN
DIFF:	CMP	A, #2
	BZ	$INF
	XCH	A, B
	CMP	A, #0
	XCH	A, B
	BZ	$INF
	BR	$ZERO
INF:	MOV	A, [HL+5]
	CALL	!@@xfinf
	BR	!EXIT
DNAN:	CALL	!@@xfnan
	BR	!EXIT
ZERO:	MOV	A, [HL+5]
	CALL	!@@xfzer
	BR	!EXIT
	; The exponent: ea - eb + 126, for a quotient with its leading bit at 30.
BOTHN:	MOV	A, [HL+18]
	ROL	A, 1
	MOV	A, [HL+19]
	ROLC	A, 1
	MOV	C, A		; eb
	MOV	A, _@RTARG2
	ROL	A, 1
	MOV	A, _@RTARG3
	ROLC	A, 1		; ea
	SUB	A, C
	MOV	E, A
	MOV	A, #0
	SUBC	A, #0
	MOV	D, A
	MOVW	AX, DE
	ADDW	AX, #126
	PUSH	AX
	; 32 quotient bits of a's significand / b's by restoring division: floor(a x 2^31 / b).
	MOV	A, #0
	MOV	[HL], A
	MOV	[HL+1], A
	MOV	[HL+2], A
	MOV	[HL+3], A
	MOV	B, #32
DLOOP:	MOV	A, [HL]
	ADD	A, A
	MOV	[HL], A
	MOV	A, [HL+1]
	ROLC	A, 1
	MOV	[HL+1], A
	MOV	A, [HL+2]
	ROLC	A, 1
	MOV	[HL+2], A
	MOV	A, [HL+3]
	ROLC	A, 1
	MOV	[HL+3], A
	MOV	A, [HL+6]
	SUB	A, [HL+10]
	MOV	A, [HL+7]
	SUBC	A, [HL+11]
	MOV	A, [HL+8]
	SUBC	A, [HL+12]
	MOV	A, [HL+9]
	SUBC	A, #0
	BC	$DSHIFT
	MOV	A, [HL+6]
	SUB	A, [HL+10]
	MOV	[HL+6], A
	MOV	A, [HL+7]
	SUBC	A, [HL+11]
	MOV	[HL+7], A
	MOV	A, [HL+8]
	SUBC	A, [HL+12]
	MOV	[HL+8], A
	MOV	A, [HL+9]
	SUBC	A, #0
	MOV	[HL+9], A
	MOV	A, [HL]
	OR	A, #1
	MOV	[HL], A
DSHIFT:	MOV	A, [HL+6]
	ADD	A, A
	MOV	[HL+6], A
	MOV	A, [HL+7]
	ROLC	A, 1
	MOV	[HL+7], A
	MOV	A, [HL+8]
	ROLC	A, 1
	MOV	[HL+8], A
	MOV	A, [HL+9]
	ROLC	A, 1
	MOV	[HL+9], A
	DBNZ	B, $DLOOP
	; A remainder left over is a sticky bit.
	MOV	A, [HL+6]
	OR	A, [HL+7]
	OR	A, [HL+8]
	OR	A, [HL+9]
	BZ	$PACK
	MOV	A, [HL]
	OR	A, #1
	MOV	[HL], A
PACK:	POP	DE
	CALL	!@@xfpak
EXIT:	MOVW	AX, HL
	ADDW	AX, #20
	MOVW	SP, AX
	POP	HL
	POP	DE
	POP	BC
	RET

; The result is b as it came.
RESB:	MOV	A, [HL+16]
	MOV	_@RTARG0, A
	MOV	A, [HL+17]
	MOV	_@RTARG1, A
	MOV	A, [HL+18]
	MOV	_@RTARG2, A
	MOV	A, [HL+19]
	MOV	_@RTARG3, A
	RET
	END
