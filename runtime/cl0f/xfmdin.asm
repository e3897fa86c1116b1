; Set-up shared by @@fmul and @@fdiv. HL = their work frame, b as it came at +16 (low byte
; first). Writes the result's sign bit at +7, a's significand at +8 (3 bytes and a zero
; byte), b's at +12 (3 bytes); returns A = a's class and B = b's (as @@xfcls). When either is
; a NaN, the result (that NaN quieted, a's when both are) is written and CY set; else CY is
; clear. BC, DE and AX are used.
	NAME	RXFMDIN
	PUBLIC	@@xfmdin
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, @@xfcls

@@LCODE	CSEG
@@xfmdin:
	MOV	A, [HL+16]
	MOV	E, A
	MOV	[HL+12], A
	MOV	A, [HL+17]
	MOV	D, A
	MOV	[HL+13], A
	MOV	A, [HL+18]
	MOV	C, A
	OR	A, #80H
	MOV	[HL+14], A
	MOV	A, [HL+19]
	MOV	B, A
	AND	A, #80H
	MOV	[HL+7], A
	CALL	!@@xfcls
	MOV	X, A
	PUSH	AX		; b's class
	MOVW	AX, _@RTARG0
	MOVW	DE, AX
	MOV	A, E
	MOV	[HL+8], A
	MOV	A, D
	MOV	[HL+9], A
	MOVW	AX, _@RTARG2
	MOVW	BC, AX
	MOV	A, C
	OR	A, #80H
	MOV	[HL+10], A
	MOV	A, #0
	MOV	[HL+11], A
	MOV	A, B
	AND	A, #80H
	XOR	A, [HL+7]
	MOV	[HL+7], A	; the result's sign
	CALL	!@@xfcls
	POP	BC		; B: b's class; A: a's class
	CMP	A, #3
	BZ	$ANAN
	XCH	A, B
	CMP	A, #3
	XCH	A, B
	BZ	$BNAN
	CLR1	CY
	RET
BNAN:	MOV	A, [HL+16]	; b: itself, quieted
	MOV	_@RTARG0, A
	MOV	A, [HL+17]
	MOV	_@RTARG1, A
	MOV	A, [HL+18]
	MOV	_@RTARG2, A
	MOV	A, [HL+19]
	MOV	_@RTARG3, A
ANAN:	OR	_@RTARG2, #40H	; a: itself, quieted
	SET1	CY
	RET
	END
