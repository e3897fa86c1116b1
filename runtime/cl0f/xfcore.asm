; Float core shared by the float routines: classification, unpacking, and rounding with
; packing into _@RTARG0-_@RTARG3.
	NAME	RXFCORE
	PUBLIC	@@xfcls, @@xfunp, @@xfpak, @@xfinf, @@xfzer, @@xfnan
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3

@@LCODE	CSEG
; E, D, C, B (low byte first): a float. A = 0 zero or subnormal, 1 normal, 2 infinity, 3 NaN.
@@xfcls:
	MOV	A, C
	ROL	A, 1
	MOV	A, B
	ROLC	A, 1
	CMP	A, #0
	BZ	$CLZ
	CMP	A, #0FFH
	BZ	$CLI
	MOV	A, #1
	RET
CLZ:	MOV	A, #0
	RET
CLI:	MOV	A, C
	AND	A, #7FH
	OR	A, D
	OR	A, E
	BNZ	$CLN
	MOV	A, #2
	RET
CLN:	MOV	A, #3
	RET

; E, D, C, B: a float, unpacked into [HL+0..5]: the significand << 7 (hidden bit 30), the
; biased exponent, the sign bit (00H or 80H).
@@xfunp:
	MOV	A, B
	AND	A, #80H
	MOV	[HL+5], A
	MOV	A, C
	ROL	A, 1
	MOV	A, B
	ROLC	A, 1
	MOV	[HL+4], A
	MOV	A, C
	OR	A, #80H
	CLR1	CY
	RORC	A, 1
	MOV	[HL+3], A
	MOV	A, D
	RORC	A, 1
	MOV	[HL+2], A
	MOV	A, E
	RORC	A, 1
	MOV	[HL+1], A
	MOV	A, #0
	RORC	A, 1
	MOV	[HL], A
	RET

; [HL+0..3]: a significand with its leading 1 at bit 30 or 31 and the bits below the float's
; 24 in bits 0-6 (bit 0 sticky); [HL+5]: the sign bit; DE: the biased exponent for a leading
; bit 30 (signed). Rounds to nearest even and writes the float to _@RTARG0-_@RTARG3: an
; infinity above the range, a zero of the sign below the normal range. A, X, DE and
; [HL+0..3] are used.
@@xfpak:
	MOV	A, [HL+3]
	BF	A.7, $RND
	CALL	!SHR1
	INCW	DE
RND:	MOV	A, [HL]
	AND	A, #7FH
	CMP	A, #40H
	BC	$RANGE
	BNZ	$UP
	MOV	A, [HL]
	BF	A.7, $RANGE
UP:	MOV	A, [HL]
	ADD	A, #80H
	MOV	[HL], A
	MOV	A, [HL+1]
	ADDC	A, #0
	MOV	[HL+1], A
	MOV	A, [HL+2]
	ADDC	A, #0
	MOV	[HL+2], A
	MOV	A, [HL+3]
	ADDC	A, #0
	MOV	[HL+3], A
	BF	A.7, $RANGE
	CALL	!SHR1
	INCW	DE
RANGE:	MOV	A, D
	BT	A.7, $ZERO
	CMP	A, #0
	BNZ	$INF
	MOV	A, E
	CMP	A, #0FFH
	BZ	$INF
	CMP	A, #0
	BZ	$ZERO
	MOV	A, [HL]
	ADD	A, A
	MOV	A, [HL+1]
	ROLC	A, 1
	MOV	_@RTARG0, A
	MOV	A, [HL+2]
	ROLC	A, 1
	MOV	_@RTARG1, A
	MOV	A, [HL+3]
	ROLC	A, 1
	AND	A, #7FH
	MOV	_@RTARG2, A
	MOV	A, E
	CLR1	CY
	RORC	A, 1
	BNC	$PK
	SET1	_@RTARG2.7
PK:	OR	A, [HL+5]
	MOV	_@RTARG3, A
	RET
INF:	MOV	A, [HL+5]
	BR	$@@xfinf
ZERO:	MOV	A, [HL+5]
	BR	$@@xfzer

; Results: an infinity or a zero with the sign bit in A; the default NaN.
@@xfinf:
	MOVW	_@RTARG0, #0
	MOV	_@RTARG2, #80H
	OR	A, #7FH
	MOV	_@RTARG3, A
	RET
@@xfzer:
	MOVW	_@RTARG0, #0
	MOV	_@RTARG2, #0
	MOV	_@RTARG3, A
	RET
@@xfnan:
	MOVW	_@RTARG0, #0
	MOVW	AX, #7FC0H
	MOVW	_@RTARG2, AX
	RET

; [HL+0..3] shifted right once, the bit shifted out kept in the sticky bit 0.
SHR1:	CLR1	CY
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
	BNC	$SHR11
	OR	A, #1
SHR11:	MOV	[HL], A
	RET
	END
