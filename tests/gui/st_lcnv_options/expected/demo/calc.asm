; scaled := result added up SCALE times
$PROCESSOR(q3v0a12)
$NODEBUGA
$KANJICODE SJIS
$TOL_INF 2FH,380H,00,0FFFFH
$DGS FIL_NAM, .file,   U, 0FFFEH, 2FH, 67H, 1, 0
$DGS AUX_FIL, calc.s
$DGL 0,3
		NAME	CALC		;	NAME	CALC
$DGL 0,4
		PUBLIC	_scale		;	PUBLIC	_scale
$DGL 0,5
		EXTRN	_result, _scaled	;	EXTRN	_result, _scaled
$DGL 0,6
		CSEG			;	CSEG
$DGL 0,7
_scale:			;_scale:
$DGL 0,8
		MOV	A,!_result	;	A = !_result
$DGL 0,9
		MOV	X,A		;	X = A
$DGL 0,10
		MOV	A,#0		;	A = #0
$DGL 0,11
		MOV	B,#3		;	B = #3
$DGL 0,12
?L1:					;	repeat
$DGL 0,13
		ADD	A,X		;		A += X
$DGL 0,14
		DEC	B		;		B--
$DGL 0,15
		BNZ	$?L1		;	until (Z)
$DGL 0,16
		MOV	!_scaled,A	;	!_scaled = A
$DGL 0,17
		RET			;	RET
$DGL 0,18
		END			;	END

; Target chip : Q3V0A12
; Device file : V1.00
