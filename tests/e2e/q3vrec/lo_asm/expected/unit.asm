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
	movw	sp,#0FE00H	; -512
	call	!_g
	callt	[?h]
	callf	!_k
	call	!@@frev
	call	!@@frev
	mov	_@NRARG0,a
	br	!L0003
L0002:
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
	nop
L0003:
L0004:
	call	!_stop
	ret
	END


; *** Code Information ***
