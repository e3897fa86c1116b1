; Float add and subtract: _@RTARG0-_@RTARG3 = a + b (a - b), with b's low word in
; _@RTARG4-_@RTARG5 and its high word in AX; _@RTARG4-_@RTARG5 and AX are used.
; IEEE binary32, rounding to nearest even; subnormal inputs count as zeros of their sign and
; subnormal results become them. A NaN operand gives itself, quieted (a's when both are);
; infinity - infinity gives the default NaN 7FC00000H.
;
; Work frame on the stack, HL = its base: the operand with the smaller magnitude at +0,
; the other at +6, each as its significand << 7 (4 bytes, low first: the hidden bit is bit 30
; and bits 0-6 keep the guard and sticky bits), its biased exponent (+4) and its sign bit
; (+5, 00H or 80H); b as it came at +12.
	NAME	RFADD
	PUBLIC	@@fadd, @@fsub
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, @@xfcls, @@xfunp, @@xfpak, @@xfzer, @@xfnan

@@LCODE	CSEG
@@fsub:	XOR	A, #80H		; b's sign
@@fadd:	PUSH	BC
	PUSH	DE
	PUSH	HL
	PUSH	AX
	MOVW	AX, _@RTARG4
	PUSH	AX
	MOVW	AX, SP
	SUBW	AX, #12
	MOVW	SP, AX
	MOVW	HL, AX
	; b: class and unpacked form
	MOV	A, [HL+12]
	MOV	E, A
	MOV	A, [HL+13]
	MOV	D, A
	MOV	A, [HL+14]
	MOV	C, A
	MOV	A, [HL+15]
	MOV	B, A
	CALL	!@@xfcls
	MOV	X, A
	CALL	!@@xfunp
	MOV	A, X
	PUSH	AX		; b's class
	; a
	MOVW	AX, _@RTARG0
	MOVW	DE, AX
	MOVW	AX, _@RTARG2
	MOVW	BC, AX
	CALL	!@@xfcls
	MOV	X, A
	INCW	HL
	INCW	HL
	INCW	HL
	INCW	HL
	INCW	HL
	INCW	HL
	CALL	!@@xfunp
	DECW	HL
	DECW	HL
	DECW	HL
	DECW	HL
	DECW	HL
	DECW	HL
	POP	BC		; B: b's class
	MOV	A, X		; A: a's class (0 zero, 1 normal, 2 infinity, 3 NaN)
	CMP	A, #3
	BNZ	$ANAN
	OR	_@RTARG2, #40H	; a NaN: itself, quieted
	BR	!EXIT
ANAN:	XCH	A, B
	CMP	A, #3
	XCH	A, B
	BNZ	$BNAN
	CALL	!RESB
	OR	_@RTARG2, #40H
	BR	!EXIT
BNAN:	CMP	A, #2
	BNZ	$AFIN
	XCH	A, B
	CMP	A, #2
	XCH	A, B
	BNZ	$RESA		; infinity + finite
	MOV	A, [HL+11]
	XOR	A, [HL+5]
	BZ	$RESA		; infinities of one sign
	CALL	!@@xfnan
RESA:	BR	!EXIT
AFIN:	XCH	A, B
	CMP	A, #2
	XCH	A, B
	BNZ	$BFIN
	CALL	!RESB		; finite + infinity
	BR	!EXIT
BFIN:	CMP	A, #0
	BNZ	$ANZ
	XCH	A, B
	CMP	A, #0
	XCH	A, B
	BZ	$BOTHZ
	CALL	!RESB		; 0 + b
	BR	!EXIT
BOTHZ:	MOV	A, [HL+11]
	AND	A, [HL+5]	; -0 only when both are -0
	BR	!RESZ
ANZ:	XCH	A, B
	CMP	A, #0
	XCH	A, B
	BNZ	$BOTHN
	BR	!EXIT		; a + 0
	; Both normal: the larger magnitude at +6.
BOTHN:	MOV	A, [HL+10]
	CMP	A, [HL+4]
	BC	$SWAP
	BNZ	$NOSWAP
	MOV	A, [HL+9]
	CMP	A, [HL+3]
	BC	$SWAP
	BNZ	$NOSWAP
	MOV	A, [HL+8]
	CMP	A, [HL+2]
	BC	$SWAP
	BNZ	$NOSWAP
	MOV	A, [HL+7]
	CMP	A, [HL+1]
	BC	$SWAP
	BNZ	$NOSWAP
	MOV	A, [HL+6]
	CMP	A, [HL]
	BNC	$NOSWAP
SWAP:	MOV	B, #6
SWP:	MOV	A, [HL]
	XCH	A, [HL+6]
	MOV	[HL], A
	INCW	HL
	DBNZ	B, $SWP
	DECW	HL
	DECW	HL
	DECW	HL
	DECW	HL
	DECW	HL
	DECW	HL
	; The smaller one shifted right by the exponent difference, the bits shifted out kept
	; as a sticky bit 0.
NOSWAP:	MOV	A, [HL+10]
	SUB	A, [HL+4]
	BZ	$ALIGN
	CMP	A, #32
	BC	$SHIFT
	MOV	A, #0
	MOV	[HL+3], A
	MOV	[HL+2], A
	MOV	[HL+1], A
	MOV	A, #1
	MOV	[HL], A
	BR	$ALIGN
SHIFT:	MOV	B, A
SHRB:	CLR1	CY
	MOV	A, [HL+3]
	RORC	A, 1
	MOV	[HL+3], A
	MOV	A, [HL+2]
	RORC	A, 1
	MOV	[HL+2], A
	MOV	A, [HL+1]
	RORC	A, 1
	MOV	[HL+1], A
	MOV	A, [HL]
	RORC	A, 1
	BNC	$SHRB1
	OR	A, #1
SHRB1:	MOV	[HL], A
	DBNZ	B, $SHRB
ALIGN:	MOV	A, [HL+11]
	XOR	A, [HL+5]
	BNZ	$SUBM
	MOV	A, [HL+6]
	ADD	A, [HL]
	MOV	[HL+6], A
	MOV	A, [HL+7]
	ADDC	A, [HL+1]
	MOV	[HL+7], A
	MOV	A, [HL+8]
	ADDC	A, [HL+2]
	MOV	[HL+8], A
	MOV	A, [HL+9]
	ADDC	A, [HL+3]
	MOV	[HL+9], A
	BR	$ROUND		; (a carry into bit 31 is the packer's)
SUBM:	MOV	A, [HL+6]
	SUB	A, [HL]
	MOV	[HL+6], A
	MOV	A, [HL+7]
	SUBC	A, [HL+1]
	MOV	[HL+7], A
	MOV	A, [HL+8]
	SUBC	A, [HL+2]
	MOV	[HL+8], A
	MOV	A, [HL+9]
	SUBC	A, [HL+3]
	MOV	[HL+9], A
	OR	A, [HL+8]
	OR	A, [HL+7]
	OR	A, [HL+6]
	BNZ	$NORM
	BR	!RESZ		; x - x = +0 (A is 0)
NORM:	MOV	A, [HL+9]
	BT	A.6, $ROUND
	MOV	A, [HL+10]
	DEC	A
	MOV	[HL+10], A
	BZ	$UNDER
	MOV	A, [HL+6]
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
	BR	$NORM
UNDER:	MOV	A, [HL+11]	; below the normal range: a zero of the result's sign
	BR	!RESZ
	ROUND:	INCW	HL
	INCW	HL
	INCW	HL
	INCW	HL
	INCW	HL
	INCW	HL
	MOV	A, [HL+4]
	MOV	E, A
	MOV	D, #0
	CALL	!@@xfpak
	DECW	HL
	DECW	HL
	DECW	HL
	DECW	HL
	DECW	HL
	DECW	HL
EXIT:	MOVW	AX, HL
	ADDW	AX, #16
	MOVW	SP, AX
	POP	HL
	POP	DE
	POP	BC
	RET

; A zero with the sign in A.
RESZ:	CALL	!@@xfzer
	BR	EXIT

; The result is b as it came.
RESB:	MOV	A, [HL+12]
	MOV	_@RTARG0, A
	MOV	A, [HL+13]
	MOV	_@RTARG1, A
	MOV	A, [HL+14]
	MOV	_@RTARG2, A
	MOV	A, [HL+15]
	MOV	_@RTARG3, A
	RET
	END
