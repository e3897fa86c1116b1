; A source with options of its own: its generated source and object are files
; the set and the user's parameter file name; the assembler finds the include.
$PROCESSOR(q3v0a12)
$NODEBUGA
$KANJICODE EUC
$TOL_INF 2FH,380H,00,0FFFFH
$DGS FIL_NAM, .file,   U, 0FFFEH, 2FH, 67H, 1, 0
$DGS AUX_FIL, own.s
$DGL 0,3
$INCLUDE(own.inc)
$DGL 0,4
		NAME	OWN	;	NAME	OWN
$DGL 0,5
		CSEG		;	CSEG
$DGL 0,6
OWNRUN:		MOV	A, #OWNVAL	;OWNRUN:	MOV	A, #OWNVAL
$DGL 0,7
		RET		;	RET
$DGL 0,8
		END		;	END

; Target chip : Q3V0A12
; Device file : V1.00
