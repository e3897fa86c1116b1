$PROCESSOR(Q3V0A12)
$KANJICODE SJIS
$TOL_INF 2FH,380H,01,0FFFFH
		NOP		;	NOP
#INCLUDE "again.inc"
		CMP	A,#1	;if (A == #1)
		BNZ	$?L1
?L1:				;endif

; Target chip : Q3V0A12
; Device file : V1.00
