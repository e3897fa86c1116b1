; structured statements in both forms
$PROCESSOR(Q3V0A12)
$NODEBUGA
$KANJICODE SJIS
$TOL_INF 2FH,380H,00,0FFFFH
$DGS FIL_NAM, .file,   U, 0FFFEH, 2FH, 67H, 1, 0
$DGS AUX_FIL, flow.src
$DGL 0,4
		CSEG		;	CSEG
$DGL 0,5
START:		MOV	A,#0	;START:	MOV	A,#0		; clear
$DGL 0,6
		CMP	A,#1	;if (A == #1)
		BNZ	$?L1
$DGL 0,7
		NOP		;	NOP
$DGL 0,8
		BR	?L2
?L1:				;elseif (A > #5)
		CMP	A,#5
		BZ	$?L3
		BC	$?L3
$DGL 0,9
		NOP		;	NOP
$DGL 0,10
		BR	?L2
?L3:				;else
$DGL 0,11
		NOP		;	NOP
$DGL 0,12
?L2:				;endif
$DGL 0,13
		CMP	A,#1	;IF (A == #1)
		BZ	$?L4
		BR	?L5
?L4:
$DGL 0,14
		NOP		;	NOP
$DGL 0,15
?L5:				;ENDIF
$DGL 0,16
		CMP	A,#1	;if ((A == #1 || A == #2) && FLAG != #0)
		BZ	$?L6
		CMP	A,#2
		BNZ	$?L7
?L6:
		CMP	FLAG,#0
		BZ	$?L7
$DGL 0,17
		NOP		;	NOP
$DGL 0,18
?L7:				;endif
$DGL 0,19
?L8:				;while (CY)
		BNC	$?L9
$DGL 0,20
		NOP		;	NOP
$DGL 0,21
		BR	?L8
?L9:				;endw
$DGL 0,22
?L10:				;While (P0.1 && !TMIF0)
		BT	P0.1,$?L11
		BR	?L13
?L11:
		BF	TMIF0,$?L12
		BR	?L13
?L12:
$DGL 0,23
		NOP		;	NOP
$DGL 0,24
		BR	?L10
?L13:				;EndW
$DGL 0,25
?L14:				;repeat
$DGL 0,26
		BNZ	$?L15	;	if_bit (Z)
$DGL 0,27
		BR	?L16
				;		continue
$DGL 0,28
?L15:				;	endif
$DGL 0,29
?L16:				;until (A == #0)
		CMP	A,#0
		BNZ	$?L14
$DGL 0,30
		MOVW	AX,DE	;switch (DE)
$DGL 0,31
		CMPW	AX,#1	;case 1:
		BNZ	$?L17
$DGL 0,32
		NOP		;	NOP
$DGL 0,33
		BR	?L18
?L17:				;case 2:
		CMPW	AX,#2
		BNZ	$?L19
?L18:
$DGL 0,34
		NOP		;	NOP
$DGL 0,35
		BR	?L20
				;	break
$DGL 0,36
?L19:				;default:
$DGL 0,37
		NOP		;	NOP
$DGL 0,38
?L20:				;ends
$DGL 0,39
		MOV	A,#0	;for (A = #0; A < #10; A++)
?L21:
		CMP	A,#10
		BNC	$?L22
$DGL 0,40
		BNC	$?L23	;	if (CY)
$DGL 0,41
		BR	?L22
				;		break
$DGL 0,42
?L23:				;	endif
$DGL 0,43
		INC	A
		BR	?L21
?L22:				;next
$DGL 0,44
?L24:				;while (FOREVER)
$DGL 0,45
		BR	START	;	goto START
$DGL 0,46
		BR	?L24
				;endw
$DGL 0,47
		END		;	END

; Target chip : Q3V0A12
; Device file : V1.00
