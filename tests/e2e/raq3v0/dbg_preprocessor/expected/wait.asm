; A small structured source: its local labels (LOOP, generated ones) must not be taken
; for compiler output
$PROCESSOR(Q3V0A12)
$KANJICODE SJIS
$TOL_INF 2FH,380H,00,0FFFFH
		PUBLIC	START	;	PUBLIC	START
		DSEG	SADDR	;	DSEG	SADDR
CNT:		DS	1	;CNT:	DS	1
		CSEG		;	CSEG
START:		MOV	A,#10	;START:	MOV	A,#10
		MOV	CNT,A	;	MOV	CNT,A
LOOP:		NOP		;LOOP:	NOP
?L1:				;	while (A != #0)
		CMP	A,#0
		BZ	$?L2
		DEC	A	;		DEC	A
		BR	?L1
?L2:				;	endw
		CMP	A,#0	;	if (A == #0)
		BNZ	$?L3
		BR	LOOP	;		BR	LOOP
?L3:				;	endif
		END		;	END

; Target chip : Q3V0A12
; Device file : V1.00
