; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -a -oforms.rel forms.c
; In-file   : forms.c
; Asm-file  : forms.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

$DGS	FIL_NAM, .file,		034H,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, forms.c
$DGS	MOD_NAM, forms,		00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	ENM_TAG, _level,	00H,	0FFFEH,	0AH,	0FH,	01H,	00H
$DGS	AUX_TAG, 01H,		015H
$DGS	MEB_ENM, _low,		0FFFEH,	0FFFFH,	04H,	010H,	00H,	00H
$DGS	MEB_ENM, _mid,		0FFFFH,	0FFFFH,	04H,	010H,	00H,	00H
$DGS	MEB_ENM, _high,		05H,	0FFFFH,	04H,	010H,	00H,	00H
$DGS	END_STR, .eos,		01H,	0FFFFH,	00H,	066H,	01H,	00H
$DGS	AUX_EOS, 0EH,		01H
$DGS	STR_STR, _big,		00H,	0FFFEH,	08H,	0AH,	01H,	00H
$DGS	AUX_TAG, 0104H,		01DH
$DGS	MEB_STR, _head,		00H,	0FFFFH,	02H,	08H,	00H,	00H
$DGS	MEB_STR, _room,		01H,	0FFFFH,	02H,	08H,	01H,	03H
$DGS	AUX_STR, 00H,		00H,	0102H,	0102H,	00H,	00H,	00H
$DGS	MEB_STR, _last,		0103H,	0FFFFH,	02H,	08H,	00H,	00H
$DGS	END_STR, .eos,		0104H,	0FFFFH,	00H,	066H,	01H,	00H
$DGS	AUX_EOS, 015H,		0104H
$DGS	GLV_SYM, _seven,	U,	U,	08004H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	023H,	00H
$DGS	BEG_FUN, ??bf_seven,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 09H,		00H,	023H
$DGS	END_FUN, ??ef_seven,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 01H
$DGS	GLV_SYM, _pick,		U,	U,	08004H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	02EH,	00H
$DGS	BEG_FUN, ??bf_pick,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 0CH,		02H,	028H
$DGS	FUN_ARG, _k,		00H,	0FFFFH,	04H,	09H,	00H,	00H
$DGS	BEG_BLK, ??bb00_pick,	U,	U,	00H,	064H,	01H,	00H
$DGS	AUX_BEG, 02H,		00H,	00H
$DGS	END_BLK, ??eb00_pick,	U,	U,	00H,	064H,	01H,	00H
$DGS	AUX_END, 09H
$DGS	END_FUN, ??ef_pick,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 0AH
$DGS	GLV_SYM, _main,		U,	U,	08001H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	034H,	00H
$DGS	BEG_FUN, ??bf_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 016H,		00H,	034H
$DGS	END_FUN, ??ef_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 04H
$DGS	GLV_SYM, _lv,		U,	U,	0AH,	020H,	01H,	00H
$DGS	AUX_STR, 0EH,		00H,	01H,	00H,	00H,	00H,	00H
$DGS	GLV_SYM, _rom,		U,	U,	05008H,	020H,	01H,	00H
$DGS	AUX_STR, 015H,		00H,	0104H,	00H,	00H,	00H,	00H
$DGS	GLV_SYM, _fp,		U,	U,	04H,	020H,	00H,	09H
$DGS	GLV_SYM, _r,		U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, _s,		U,	U,	04H,	020H,	00H,	00H

	PUBLIC	_lv
	PUBLIC	_rom
	PUBLIC	_seven
	PUBLIC	_fp
	PUBLIC	_r
	PUBLIC	_s
	PUBLIC	_pick
	PUBLIC	_main

@@BITS	BSEG

@@CNST	CSEG	UNITP
_rom:	DB	01H	; 1
	DB	02H	; 2
	DB	(128)
	DB	(128)
	DB	(1)
	DB	03H	; 3

@@R_INIT	CSEG	UNITP
	DB	0FFH	; 255
	DB	(1)
	DW	_seven

@@INIT	DSEG	UNITP
_lv:	DS	(1)
	DS	(1)
_fp:	DS	(2)

@@DATA	DSEG	UNITP
_r:	DS	(2)
_s:	DS	(2)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     6
; line     8
; line     9

@@CODE	CSEG
_seven:
$DGL	1,29
??bf_seven:
	movw	bc,#07H	; 7 					;[INF] 3, 6
; line     9
$DGL	0,1
??ef_seven:
	ret							;[INF] 1, 6
??ee_seven:
; line    10
; line    11
; line    11
; line    12
_pick:
$DGL	1,35
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_pick:
; line    13
$DGL	0,2
	mov	a,[hl]	; k 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; k 				;[INF] 2, 8
	cmpw	ax,#04H	; 4 					;[INF] 3, 6
	bz	$?L0010						;[INF] 2, 6
	cmpw	ax,#03H	; 3 					;[INF] 3, 6
	bz	$?L0009						;[INF] 2, 6
	mov	a,[hl]	; k 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; k 				;[INF] 2, 8
	cmpw	ax,#02H	; 2 					;[INF] 3, 6
	bz	$?L0008						;[INF] 2, 6
	cmpw	ax,#01H	; 1 					;[INF] 3, 6
	bz	$?L0007						;[INF] 2, 6
	mov	a,[hl]	; k 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; k 				;[INF] 2, 8
	cmpw	ax,#00H	; 0 					;[INF] 3, 6
	bnz	$?L0011						;[INF] 2, 6
??bb00_pick:
; line    14
$DGL	0,3
	movw	bc,#0AH	; 10 					;[INF] 3, 6
	br	$?L0005						;[INF] 2, 6
; line    15
$DGL	0,4
?L0007:
	movw	bc,#0BH	; 11 					;[INF] 3, 6
	br	$?L0005						;[INF] 2, 6
; line    16
$DGL	0,5
?L0008:
	movw	bc,#0CH	; 12 					;[INF] 3, 6
	br	$?L0005						;[INF] 2, 6
; line    17
$DGL	0,6
?L0009:
	movw	bc,#0DH	; 13 					;[INF] 3, 6
	br	$?L0005						;[INF] 2, 6
; line    18
$DGL	0,7
?L0010:
	movw	bc,#0EH	; 14 					;[INF] 3, 6
	br	$?L0005						;[INF] 2, 6
; line    19
$DGL	0,8
?L0011:
	movw	bc,#00H	; 0 					;[INF] 3, 6
??eb00_pick:
; line    20
$DGL	0,9
?L0005:
; line    21
$DGL	0,10
??ef_pick:
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_pick:
; line    22
_main:
$DGL	1,46
??bf_main:
; line    23
$DGL	0,2
	movw	ax,!_fp						;[INF] 3,10
	movw	bc,#?L0014					;[INF] 3, 6
	push	bc						;[INF] 1, 4
	br	ax						;[INF] 2, 8
?L0014:
	movw	ax,bc						;[INF] 1, 4
	movw	!_r,ax						;[INF] 3,10
; line    24
$DGL	0,3
	movw	ax,#02H	; 2 					;[INF] 3, 6
	call	!_pick						;[INF] 3, 7
	mov	a,!_rom+259					;[INF] 3, 8
	mov	x,a						;[INF] 1, 2
	rolc	a,1						;[INF] 1, 2
	subc	a,a						;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	add	c,a						;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	addc	b,a						;[INF] 2, 4
	mov	a,!_lv						;[INF] 3, 8
	mov	x,a						;[INF] 1, 2
	rolc	a,1						;[INF] 1, 2
	subc	a,a						;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	add	a,c						;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	addc	a,b						;[INF] 2, 4
	movw	!_s,ax						;[INF] 3,10
; line    25
$DGL	0,4
??ef_main:
	ret							;[INF] 1, 6
??ee_main:
	END


; *** Code Information ***
;
; $FILE @W@/forms.c
;
; $FUNC seven(9)
;	bc=(void)
;	CODE SIZE= 4 bytes, CLOCK_SIZE= 12 clocks, STACK_SIZE= 0 bytes
;
; $FUNC pick(12)
;	bc=(int k:ax)
;	CODE SIZE= 73 bytes, CLOCK_SIZE= 202 clocks, STACK_SIZE= 4 bytes
;
; $FUNC main(22)
;	void=(void)
;	CODE SIZE= 49 bytes, CLOCK_SIZE= 127 clocks, STACK_SIZE= 4 bytes
;
; $CALL (23)
;	bc=(void)
;
; $CALL pick(24)
;	bc=(int:ax)

; Target chip : Q3V0A12
; Device file : V1.00 
