; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -g2 -a -odbg.rel dbg.c
; In-file   : dbg.c
; Asm-file  : dbg.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

$DGS	FIL_NAM, .file,		02FH,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, dbg.c
$DGS	MOD_NAM, dbg,		00H,	0FFFEH,	00H,	077H,	00H,	00H
$DGS	SEC_NAM, @@BITS,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@CNST,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@R_INIT,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@INIT,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@DATA,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@R_INIS,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@INIS,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@DATS,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@CALT,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@CODE,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@CALF,	U,	U,	00H,	078H,	00H,	00H
$DGS	STR_STR, _point,	00H,	0FFFEH,	08H,	0AH,	01H,	00H
$DGS	AUX_TAG, 04H,		014H
$DGS	MEB_STR, _x,		00H,	0FFFFH,	04H,	08H,	00H,	00H
$DGS	MEB_STR, _y,		02H,	0FFFFH,	02H,	08H,	00H,	00H
$DGS	END_STR, .eos,		04H,	0FFFFH,	00H,	066H,	01H,	00H
$DGS	AUX_EOS, 0EH,		04H
$DGS	STA_SYM, _hidden,	U,	U,	04H,	03H,	00H,	00H
$DGS	GLV_SYM, _work,		U,	U,	08001H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	029H,	00H
$DGS	BEG_FUN, ??bf_work,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 0CH,		06H,	01BH
$DGS	STA_SYM, _calls,	?L0003,	U,	04H,	03H,	00H,	00H
$DGS	AUT_VAR, _a,		0FFFEH,	0FFFFH,	04H,	01H,	00H,	00H
$DGS	BEG_BLK, ??bb00_work,	U,	U,	00H,	064H,	01H,	00H
$DGS	AUX_BEG, 05H,		00H,	01FH
$DGS	AUT_VAR, _inner,	0FFFDH,	0FFFFH,	02H,	01H,	01H,	00H
$DGS	AUX_STR, 00H,		06H,	01H,	00H,	00H,	00H,	00H
$DGS	BEG_BLK, ??bb01_work,	U,	U,	00H,	064H,	01H,	00H
$DGS	AUX_BEG, 09H,		00H,	00H
$DGS	AUT_VAR, _deeper,	0FFFAH,	0FFFFH,	04H,	01H,	01H,	00H
$DGS	AUX_STR, 00H,		0AH,	02H,	00H,	00H,	00H,	00H
$DGS	END_BLK, ??eb01_work,	U,	U,	00H,	064H,	01H,	00H
$DGS	AUX_END, 0CH
$DGS	END_BLK, ??eb00_work,	U,	U,	00H,	064H,	01H,	00H
$DGS	AUX_END, 0DH
$DGS	END_FUN, ??ef_work,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 0EH
$DGS	GLV_SYM, _main,		U,	U,	08001H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	02FH,	00H
$DGS	BEG_FUN, ??bf_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 01AH,		00H,	02FH
$DGS	END_FUN, ??ef_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 03H
$DGS	GLV_SYM, _origin,	U,	U,	08H,	020H,	01H,	00H
$DGS	AUX_STR, 0EH,		00H,	04H,	00H,	00H,	00H,	00H
$DGS	GLV_SYM, _level,	U,	U,	0CH,	020H,	00H,	00H
$DGS	GLV_SYM, _total,	U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, _ready,	U,	U,	034CH,	020H,	00H,	00H

	PUBLIC	_origin
	PUBLIC	_level
	PUBLIC	_total
	PUBLIC	_ready
	PUBLIC	_work
	PUBLIC	_main

@@BITS	BSEG
_ready	DBIT

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP
	DW	01H	; 1
	DB	02H	; 2
	DB	(1)
	DB	03H	; 3
	DB	(1)
	DW	04H	; 4
	DW	01H	; 1

@@INIT	DSEG	UNITP
_origin:	DS	(4)
_level:	DS	(1)
	DS	(1)
_hidden:	DS	(2)
?L0003:	DS	(2)

@@DATA	DSEG	UNITP
_total:	DS	(2)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     5
; line     7
; line     8
; line     9
; line    10
; line    11
; line    12

@@CODE	CSEG
_work:
$DGL	1,21
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_work:
; line    15
$DGL	0,4
	movw	ax,!?L0003	; calls 			;[INF] 3,10
	movw	!_total,ax					;[INF] 3,10
; line    16
$DGL	0,5
??bb00_work:
; line    18
$DGL	0,7
	mov	a,#01H	; 1 					;[INF] 2, 4
	mov	[hl+3],a	; inner 			;[INF] 2, 8
; line    19
$DGL	0,8
	movw	ax,#02H	; 2 					;[INF] 3, 6
	mov	[hl+5],a	; a 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl+4],a	; a 				;[INF] 2, 8
; line    20
$DGL	0,9
??bb01_work:
; line    22
$DGL	0,11
	mov	[hl],a	; deeper 				;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	[hl+1],a	; deeper 			;[INF] 2, 8
??eb01_work:
??eb00_work:
; line    25
$DGL	0,14
??ef_work:
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_work:
; line    26
_main:
$DGL	1,41
??bf_main:
; line    27
$DGL	0,2
	movw	ax,#07H	; 7 					;[INF] 3, 6
	movw	!_total,ax					;[INF] 3,10
; line    28
$DGL	0,3
??ef_main:
	ret							;[INF] 1, 6
??ee_main:
	END


; *** Code Information ***
;
; $FILE @W@/dbg.c
;
; $FUNC work(12)
;	void=(void)
;	CODE SIZE= 34 bytes, CLOCK_SIZE= 120 clocks, STACK_SIZE= 8 bytes
;
; $FUNC main(26)
;	void=(void)
;	CODE SIZE= 7 bytes, CLOCK_SIZE= 22 clocks, STACK_SIZE= 0 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
