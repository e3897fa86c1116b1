; the address and object columns: instructions, relocations, data over four bytes,
; labels alone, DS, ORG, DBIT, segment directives, macro and include lines
$PROCESSOR(q3v0a12)
	PUBLIC	START
	EXTRN	EXTF
TWICE	MACRO	V
	ADD	A, #V
	ADD	A, #V
	ENDM
	DSEG	SADDR
CNT:	DS	2
	BSEG
FLAG0	DBIT
FLAG1	DBIT
	CSEG
START:
	MOV	A, #12H
	MOVW	HL, #TABLE
	CALL	!EXTF
	MOV	CNT, A
	TWICE	3
	BR	START
TABLE:	DB	1, 2, 3, 4, 5, 6, 7, 8, 9
	DW	TABLE, EXTF
	DS	3
	DB	'a long text that fills a second and third line'
	ORG	200H
	NOP
	END
