$PROCESSOR(q3v0a12)
$NODEBUGA
$TOL_INF 03FH, 0320H, 02H, 0200H, 1000H
$DGS FIL_NAM, .file, 0, 0FFFEH, 3FH, 67H, 1, 0
$DGS AUX_FIL, main.c
$DGS MOD_NAM, main, 0, 0FFFEH, 0, 77H, 0, 0
$DGS GLV_SYM, _main, U, 1, 24H, 2, 1, 0
$DGS AUX_FUN, 0, U, U, 0, 0
	PUBLIC	_main
	CSEG
_main:
$DGL 1,3
$DGL 0,1
	MOV	A, X
$DGL 0,2
?L1:	NOP
??ee_main:
	BR	!_main
	END
