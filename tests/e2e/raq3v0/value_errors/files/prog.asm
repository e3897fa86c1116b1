; range errors, undefined symbols, multiple definitions and misplaced statements
$PROCESSOR(q3v0a12)
	PUBLIC	NEVER
XX	EQU	1
XX	SET	2
Y	SET	1
Y	SET	2
	CSEG
	DB	256
	DB	-1
	MOV	A, #100H
	MOV	A, #UNDEF
	BC	$FAR
	DS	200
	MOV	A, [DE+XX]
	DBIT
	MOV	0FE00H, #1
	DS	4
FAR:	DS	200
	RET
	DSEG
	NOP
	CSEG	AT 100H
	END
