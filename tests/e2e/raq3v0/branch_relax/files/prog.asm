; automatic branches: 127 ahead short, 128 ahead long, -128 short, -129 long
$PROCESSOR(q3v0a12)
	EXTRN	FARAWAY
	CSEG
S1:	BR	T1		; 127 bytes past the short branch: short
	DS	127
T1:	BR	T2		; 128 bytes: long
	DS	128
T2:	NOP
BK1:	DS	126
	BR	BK1		; -128: short
BK2:	DS	127
	BR	BK2		; -129: long
	BR	10+$		; location-relative: short
	BR	FARAWAY	; external: long
	BR	OTHER		; other segment: long
GROW:	BR	L3		; short: 123 bytes with the long branch between
	DS	120
	BR	L4
L3:	DS	7
L4X:	DS	130
L4:	RET
	CSEG	FIXED
OTHER:	RET
	END
