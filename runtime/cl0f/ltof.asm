; Long to float: _@RTARG0-_@RTARG3 converted in place, rounded to nearest even;
; @@lstof reads a signed long, @@lutof an unsigned one.
	NAME	RLTOF
	PUBLIC	@@lstof, @@lutof
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, @@lurev, @@xfpak

@@LCODE	CSEG
@@lstof:
	PUSH	AX
	MOV	A, _@RTARG3
	AND	A, #80H
	BZ	$CONV
	CALL	!@@lurev	; the magnitude (80000000H stays, read as unsigned)
	BR	$CONV
@@lutof:
	PUSH	AX
	MOV	A, #0
CONV:	PUSH	BC
	PUSH	DE
	PUSH	HL
	PUSH	AX		; the sign bit at [SP+1]
	MOVW	AX, _@RTARG2
	PUSH	AX
	MOVW	AX, _@RTARG0
	PUSH	AX
	MOVW	AX, SP
	MOVW	HL, AX		; [HL+0..3] the magnitude, [HL+5] the sign bit
	MOV	A, [HL]
	OR	A, [HL+1]
	OR	A, [HL+2]
	OR	A, [HL+3]
	BNZ	$NZ
	MOVW	_@RTARG2, #0	; 0 gives +0 (_@RTARG0-1 are 0 already)
	BR	$DONE
	; Leading bit to bit 30 or 31: the exponent 157 stands for bit 30.
NZ:	MOVW	DE, #157
NORM:	MOV	A, [HL+3]
	AND	A, #0C0H
	BNZ	$PACK
	MOV	A, [HL]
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
	DECW	DE
	BR	$NORM
PACK:	CALL	!@@xfpak
DONE:	POP	AX
	POP	AX
	POP	AX
	POP	HL
	POP	DE
	POP	BC
	POP	AX
	RET
	END
