$PROCESSOR(Q3V0B48)
$KANJICODE SJIS
$TOL_INF 2FH,380H,00,0FFFFH
			MOV		A,B		;A = B
			MOV		A,C		;B = C (A)
			MOV		B,A
			MOVW		AX,#1234H	;AX = #1234H
			SET1		CY		;CY = 1
			CLR1		CY		;CY = 0
			ADDC		A,#1		;A += #1, CY
			ROR		A,1		;A >>= 3
			ROR		A,1
			ROR		A,1
			AND		A,#0FFH SHR 3
			ROL		A,1		;A <<= 1
			AND		A,#LOW( 0FFH SHL 1 )
			MULU		X		;A *= X
			DIVUW		C		;AX /= C
			MOV		Y,#0		;X = Y = #0
			MOV		X,#0
			XCH		A,B		;A <-> B
			XCHW		AX,BC		;AX <-> BC
			INC		CNT		;CNT++
			DECW		HL		;HL--
			MOV		A,CNT		;CNT += #2 (A)
			ADD		A,#2
			MOV		CNT,A
			MOVW		WVAR,AX		;(W)WVAR = AX
			MOV		A,!ADDR		;A = !ADDR
			MOV		A,[HL+5]	;A = [HL+5]
			MOV1		P0.2,CY		;P0.2 = CY

; Target chip : Q3V0B48
; Device file : V1.10
