; Q3V/0 Series C Compiler V3.70 Assembler Source
;                                                Date: 0 Jan 1900 Time:00:00:00

; Command   : 
; In-file   : unit.c
; Asm-file  : unit.asm
; Para-file : 

$PROCESSOR(q3v0a12)
$NODEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0370H, 00H, 00H, 00H

	NAME	UNIT
	EXTRN	_g
	EXTRN	?h
	EXTRN	_k
	EXTRN	@@frev
	EXTRN	_@NRARG0
	EXTRN	_stop
	PUBLIC	_main


@@CODE	CSEG
_main:
	movw	sp,#0FE00H	; -512 				;[INF] 4,10
	call	!_g						;[INF] 3, 7
	callt	[?h]						;[INF] 1, 6
	callf	!_k						;[INF] 2, 5
	call	!@@frev						;[INF] 3, 7
	call	!@@frev						;[INF] 3, 7
	mov	_@NRARG0,a					;[INF] 2, 4
	br	!L0003						;[INF] 3, 6
L0002:
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
	nop							;[INF] 1, 2
L0003:
L0004:
	call	!_stop						;[INF] 3, 7
	ret							;[INF] 1, 6
	END


; *** Code Information ***

; Target chip : 
; Device file : 
