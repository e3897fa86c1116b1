; -ga line records and scopes: main source, an include file, a macro expansion
$PROCESSOR(q3v0a12)
ADDX	MACRO	N
	ADD	A, #N
	NOP
	ENDM
EMPTY	MACRO
	ENDM
	CSEG
START:	MOV	A, X
	ADDX	3
	EMPTY
$	INCLUDE	(sub.inc)
	BR	START
	REPT	2
	NOP
	ENDM
	END
