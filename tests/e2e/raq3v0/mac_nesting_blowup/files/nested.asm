; nine different macros nested: the ninth call reports E2621, the outer expansions go on
$PROCESSOR(q3v0a12)
M1	MACRO
	M2
	DB	1
	ENDM
M2	MACRO
	M3
	DB	2
	ENDM
M3	MACRO
	M4
	DB	3
	ENDM
M4	MACRO
	M5
	DB	4
	ENDM
M5	MACRO
	M6
	DB	5
	ENDM
M6	MACRO
	M7
	DB	6
	ENDM
M7	MACRO
	M8
	DB	7
	ENDM
M8	MACRO
	M9
	DB	8
	ENDM
M9	MACRO
	DB	9
	ENDM
	CSEG
	M1
	END
