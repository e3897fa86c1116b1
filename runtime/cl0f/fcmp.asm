; Float compare of _@RTARG0-_@RTARG3 with (_@RTARG4-_@RTARG5, AX): CY when less, Z when
; equal; zeros and subnormals are equal zeros; a NaN on either side clears CY and Z.
; Nothing else changes.
	NAME	RFCMP
	PUBLIC	@@fcmp
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, _@RTARG5

@@LCODE	CSEG
@@fcmp:
	PUSH	AX
	PUSH	BC
	PUSH	DE
	PUSH	HL
	MOVW	DE,AX
	MOVW	AX,_@RTARG4
	MOVW	BC,AX
	CALL	!FKEY
	BC	$UNORD
	PUSH	BC
	PUSH	DE
	MOVW	AX,_@RTARG0
	MOVW	BC,AX
	MOVW	AX,_@RTARG2
	MOVW	DE,AX
	CALL	!FKEY
	BC	$UNORD2
	MOVW	AX,SP
	MOVW	HL,AX
	MOV	A,C
	SUB	A,[HL+2]
	XCH	A,X	; X collects the difference bytes for Z
	MOV	A,B
	SUBC	A,[HL+3]
	OR	X,A
	MOV	A,E
	SUBC	A,[HL]
	OR	X,A
	MOV	A,D
	SUBC	A,[HL+1]
	OR	X,A
	POP	DE
	POP	DE
	POP	HL
	POP	DE
	POP	BC
	POP	AX
	RET
UNORD2:	POP	DE
	POP	DE
UNORD:	MOV	A,#1
	CMP	A,#0	; unordered: CY and Z clear
	POP	HL
	POP	DE
	POP	BC
	POP	AX
	RET

; BC (low word), DE (high word): a float, made into a key whose unsigned order is the
; float's order (zeros and subnormals all 80000000H). CY: the float is a NaN.
FKEY:	MOV	A,D
	AND	A,#7FH
	CMP	A,#7FH
	BNZ	$NUM
	MOV	A,E
	BF	A.7,$NUM
	AND	A,#7FH
	OR	A,C
	OR	A,B
	BZ	$NUM
	SET1	CY
	RET
NUM:	MOV	A,D
	AND	A,#7FH
	BNZ	$NZ
	MOV	A,E
	BT	A.7,$NZ
	MOVW	BC,#0
	MOVW	DE,#8000H
	CLR1	CY
	RET
NZ:	MOV	A,D
	BT	A.7,$NEG
	OR	A,#80H
	MOV	D,A
	CLR1	CY
	RET
NEG:	MOV	A,C
	XOR	A,#0FFH
	MOV	C,A
	MOV	A,B
	XOR	A,#0FFH
	MOV	B,A
	MOV	A,E
	XOR	A,#0FFH
	MOV	E,A
	MOV	A,D
	XOR	A,#0FFH
	MOV	D,A
	CLR1	CY
	RET
	END
