; Float divide: _@RTARG0-_@RTARG3 = a / b, with b's low word in _@RTARG4-_@RTARG5 and its
; high word in AX; _@RTARG4-_@RTARG5 and AX are used. Rounding and the special values as
; @@fadd: a NaN operand gives itself quieted; 0 / 0 and infinity / infinity give the default
; NaN, x / 0 an infinity.
;
; Work frame on the stack, HL = its base: the quotient at +2 (4 bytes, low byte first), the
; result's sign bit at +7, the remainder at +8 (4 bytes, a's significand to start with),
; b's significand at +12 (3 bytes), b as it came at +16.
	NAME	RFDIV
	PUBLIC	@@fdiv
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, @@xfmdin, @@xfpak, @@xfinf, @@xfzer, @@xfnan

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
	CALL	!@@xfmdin
	BNC	$CLASS
	BR	!EXIT
CLASS:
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
INF:	MOV	A, [HL+7]
	CALL	!@@xfinf
	BR	!EXIT
DNAN:	CALL	!@@xfnan
	BR	!EXIT
ZERO:	MOV	A, [HL+7]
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
	MOV	[HL+2], A
	MOV	[HL+3], A
	MOV	[HL+4], A
	MOV	[HL+5], A
	MOV	B, #32
DLOOP:	MOV	A, [HL+2]
	ADD	A, A
	MOV	[HL+2], A
	MOV	A, [HL+3]
	ROLC	A, 1
	MOV	[HL+3], A
	MOV	A, [HL+4]
	ROLC	A, 1
	MOV	[HL+4], A
	MOV	A, [HL+5]
	ROLC	A, 1
	MOV	[HL+5], A
	MOV	A, [HL+8]
	SUB	A, [HL+12]
	MOV	A, [HL+9]
	SUBC	A, [HL+13]
	MOV	A, [HL+10]
	SUBC	A, [HL+14]
	MOV	A, [HL+11]
	SUBC	A, #0
	BC	$DSHIFT
	MOV	A, [HL+8]
	SUB	A, [HL+12]
	MOV	[HL+8], A
	MOV	A, [HL+9]
	SUBC	A, [HL+13]
	MOV	[HL+9], A
	MOV	A, [HL+10]
	SUBC	A, [HL+14]
	MOV	[HL+10], A
	MOV	A, [HL+11]
	SUBC	A, #0
	MOV	[HL+11], A
	MOV	A, [HL+2]
	OR	A, #1
	MOV	[HL+2], A
DSHIFT:	MOV	A, [HL+8]
	ADD	A, A
	MOV	[HL+8], A
	MOV	A, [HL+9]
	ROLC	A, 1
	MOV	[HL+9], A
	MOV	A, [HL+10]
	ROLC	A, 1
	MOV	[HL+10], A
	MOV	A, [HL+11]
	ROLC	A, 1
	MOV	[HL+11], A
	DBNZ	B, $DLOOP
	; A remainder left over is a sticky bit.
	MOV	A, [HL+8]
	OR	A, [HL+9]
	OR	A, [HL+10]
	OR	A, [HL+11]
	BZ	$PACK
	MOV	A, [HL+2]
	OR	A, #1
	MOV	[HL+2], A
PACK:	POP	DE
	INCW	HL
	INCW	HL
	CALL	!@@xfpak
	DECW	HL
	DECW	HL
EXIT:	MOVW	AX, HL
	ADDW	AX, #20
	MOVW	SP, AX
	POP	HL
	POP	DE
	POP	BC
	RET

	END
