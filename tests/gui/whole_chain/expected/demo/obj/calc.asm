; unsigned char count_big(void): how many bytes of the table are 80H or above,
; returned in C.
$PROCESSOR(q3v0z12)
$NODEBUGA
$KANJICODE SJIS
$TOL_INF 2FH,380H,00,0FFFFH
$DGS FIL_NAM, .file,   U, 0FFFEH, 2FH, 67H, 1, 0
$DGS AUX_FIL, calc.s
$DGL 0,3
		NAME	CALC	;	NAME	CALC
$DGL 0,4
		PUBLIC	_count_big	;	PUBLIC	_count_big
$DGL 0,5
		DSEG	SADDR	;	DSEG	SADDR
$DGL 0,6
I:		DS	1	;I:	DS	1
$DGL 0,7
		CSEG		;	CSEG
$DGL 0,8
_count_big:		;_count_big:
$DGL 0,9
		PUSH	HL	;	PUSH	HL
$DGL 0,10
		MOVW	HL,#TABLE	;	HL = #TABLE
$DGL 0,11
		MOV	A,#0	;	C = #0 (A)
		MOV	C,A
$DGL 0,12
		MOV	I,#0	;	for (I = #0; I < #8; I++)
?L1:
		CMP	I,#8
		BNC	$?L2
$DGL 0,13
		MOV	A,[HL]	;		A = [HL]
$DGL 0,14
		CMP	A,#80H	;		if (A >= #80H)
		BC	$?L3
$DGL 0,15
		INC	C	;			C++
$DGL 0,16
?L3:				;		endif
$DGL 0,17
		INCW	HL	;		HL++
$DGL 0,18
		INC	I
		BR	?L1
?L2:				;	next
$DGL 0,19
		POP	HL	;	POP	HL
$DGL 0,20
		RET		;	RET
$DGL 0,21
TABLE:		DB	080H, 7FH, 0FFH, 01H, 0C0H, 10H, 20H, 30H	;TABLE:	DB	080H, 7FH, 0FFH, 01H, 0C0H, 10H, 20H, 30H
$DGL 0,22
		END		;	END

; Target chip : Q3V0Z12
; Device file : V1.00
