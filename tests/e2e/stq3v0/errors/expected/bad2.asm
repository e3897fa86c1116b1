$PROCESSOR(Q3V0A12)
$KANJICODE SJIS
$TOL_INF 2FH,380H,01,0FFFFH
B = C
A = TXS
ADCR = A
A >>= 9
if (AX == B)
				;endif
else
break
A *= X
?L1:				;while (CY)
		BNC	$?L2
		NOP		;	NOP

; Target chip : Q3V0A12
; Device file : V1.00
