; Float multiply: _@RTARG0-_@RTARG3 = a x b, with b's low word in _@RTARG4-_@RTARG5 and its
; high word in AX; _@RTARG4-_@RTARG5 and AX are used. Rounding and the special values as
; @@fadd: a NaN operand gives itself quieted, infinity x 0 the default NaN.
;
; Work frame on the stack, HL = its base: the 48-bit product at +0 (low byte first), the
; result's sign bit at +7, a's significand at +8 (3 bytes), b's at +12, b as it came at +16.
	NAME	RFMUL
	PUBLIC	@@fmul
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, @@xfmdin, @@xfpak, @@xfinf, @@xfzer, @@xfnan

@@LCODE	CSEG
@@fmul:	PUSH	BC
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
	; Infinity with zero: NaN; infinity with anything else: infinity; zero: zero.
BNAN:	MOV	C, A
	OR	A, B
	CMP	A, #3		; 2 | 1 = 3: an infinity and a normal; 2 | 0 = 2 needs a look
	BZ	$INF
	MOV	A, C
	CMP	A, #2
	BZ	$AINF
	XCH	A, B
	CMP	A, #2
	XCH	A, B
	BNZ	$FINITE
	CMP	A, #0		; b infinite
	BZ	$DNAN
	BR	$INF
AINF:	XCH	A, B
	CMP	A, #0
	XCH	A, B
	BZ	$DNAN
INF:	MOV	A, [HL+7]
	CALL	!@@xfinf
	BR	!EXIT
DNAN:	CALL	!@@xfnan
	BR	!EXIT
FINITE:	CMP	A, #0
	BZ	$ZERO
	XCH	A, B
	CMP	A, #0
	XCH	A, B
	BNZ	$BOTHN
ZERO:	MOV	A, [HL+7]
	CALL	!@@xfzer
	BR	!EXIT
	; The exponent: ea + eb - 127, for a product with its leading bit at 46 (bit 30 once the
	; low 16 bits go).
BOTHN:	MOV	A, [HL+18]
	ROL	A, 1
	MOV	A, [HL+19]
	ROLC	A, 1
	MOV	C, A		; eb
	MOV	A, _@RTARG2
	ROL	A, 1
	MOV	A, _@RTARG3
	ROLC	A, 1		; ea
	ADD	A, C
	MOV	E, A
	MOV	A, #0
	ADDC	A, #0
	MOV	D, A
	MOVW	AX, DE
	SUBW	AX, #127
	PUSH	AX
	; 24 x 24 bits by shifts and adds, b's bits from the top.
	MOV	A, #0
	MOV	[HL], A
	MOV	[HL+1], A
	MOV	[HL+2], A
	MOV	[HL+3], A
	MOV	[HL+4], A
	MOV	[HL+5], A
	MOV	B, #24
MLOOP:	MOV	A, [HL]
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
	MOV	A, [HL+4]
	ROLC	A, 1
	MOV	[HL+4], A
	MOV	A, [HL+5]
	ROLC	A, 1
	MOV	[HL+5], A
	MOV	A, [HL+12]
	ADD	A, A
	MOV	[HL+12], A
	MOV	A, [HL+13]
	ROLC	A, 1
	MOV	[HL+13], A
	MOV	A, [HL+14]
	ROLC	A, 1
	MOV	[HL+14], A
	BNC	$MNEXT
	MOV	A, [HL]
	ADD	A, [HL+8]
	MOV	[HL], A
	MOV	A, [HL+1]
	ADDC	A, [HL+9]
	MOV	[HL+1], A
	MOV	A, [HL+2]
	ADDC	A, [HL+10]
	MOV	[HL+2], A
	MOV	A, [HL+3]
	ADDC	A, #0
	MOV	[HL+3], A
	MOV	A, [HL+4]
	ADDC	A, #0
	MOV	[HL+4], A
	MOV	A, [HL+5]
	ADDC	A, #0
	MOV	[HL+5], A
MNEXT:	DBNZ	B, $MLOOP
	; The low 16 bits only as a sticky bit.
	MOV	A, [HL]
	OR	A, [HL+1]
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
