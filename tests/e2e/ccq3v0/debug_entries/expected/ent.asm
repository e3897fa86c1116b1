; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -g2 -a -no ent.c
; In-file   : ent.c
; Asm-file  : ent.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

$DGS	FIL_NAM, .file,		051H,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, ent.c
$DGS	MOD_NAM, ent,		00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	SEC_NAM, @@VECT06,	U,	U,	00H,	078H,	00H,	00H
$DGS	STR_STR, _a,		00H,	0FFFEH,	08H,	0AH,	01H,	00H
$DGS	AUX_TAG, 04H,		016H
$DGS	MEB_STR, _to_b,		00H,	0FFFFH,	08H,	08H,	01H,	01H
$DGS	AUX_STR, 016H,		00H,	02H,	00H,	00H,	00H,	00H
$DGS	MEB_STR, _n,		02H,	0FFFFH,	04H,	08H,	00H,	00H
$DGS	END_STR, .eos,		04H,	0FFFFH,	00H,	066H,	01H,	00H
$DGS	AUX_EOS, 0FH,		04H
$DGS	STR_STR, _b,		00H,	0FFFEH,	08H,	0AH,	01H,	00H
$DGS	AUX_TAG, 06H,		01EH
$DGS	MEB_STR, _to_a,		00H,	0FFFFH,	08H,	08H,	01H,	01H
$DGS	AUX_STR, 0FH,		00H,	02H,	00H,	00H,	00H,	00H
$DGS	MEB_STR, _inner,	02H,	0FFFFH,	08H,	08H,	01H,	00H
$DGS	AUX_STR, 0FH,		00H,	04H,	00H,	00H,	00H,	00H
$DGS	END_STR, .eos,		06H,	0FFFFH,	00H,	066H,	01H,	00H
$DGS	AUX_EOS, 016H,		06H
$DGS	STA_SYM, _kept,		U,	U,	04H,	03H,	00H,	00H
$DGS	GLV_SYM, _by_table,	U,	U,	09004H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	026H,	01H
$DGS	BEG_FUN, ??bf_by_table,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 011H,		02H,	026H
$DGS	FUN_ARG, _v,		00H,	0FFFFH,	04H,	09H,	00H,	00H
$DGS	END_FUN, ??ef_by_table,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 01H
$DGS	GLV_SYM, _by_area,	U,	U,	09004H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	02DH,	00H
$DGS	BEG_FUN, ??bf_by_area,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 012H,		02H,	02DH
$DGS	FUN_ARG, _v,		00H,	0FFFFH,	04H,	09H,	00H,	00H
$DGS	END_FUN, ??ef_by_area,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 01H
$DGS	GLV_SYM, _by_area_pascal,	U,	U,	06004H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	035H,	01H
$DGS	BEG_FUN, ??bf_by_area_pascal,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 013H,		02H,	035H
$DGS	FUN_ARG, _v,		00H,	0FFFFH,	04H,	09H,	00H,	00H
$DGS	FUN_ARG, _w,		06H,	0FFFFH,	04H,	09H,	00H,	00H
$DGS	END_FUN, ??ef_by_area_pascal,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 01H
$DGS	GLV_SYM, _on_stack,	U,	U,	0E001H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	03BH,	01H
$DGS	BEG_FUN, ??bf_on_stack,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 014H,		00H,	03BH
$DGS	END_FUN, ??ef_on_stack,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 01H
$DGS	GLV_SYM, _on_bank,	U,	U,	0E001H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	041H,	00H
$DGS	BEG_FUN, ??bf_on_bank,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 015H,		00H,	041H
$DGS	END_FUN, ??ef_on_bank,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 01H
$DGS	GLV_SYM, _plain,	U,	U,	08004H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	04AH,	00H
$DGS	BEG_FUN, ??bf_plain,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 016H,		02H,	04AH
$DGS	FUN_ARG, _p,		00H,	0FFFFH,	08H,	09H,	01H,	01H
$DGS	AUX_STR, 0FH,		00H,	02H,	00H,	00H,	00H,	00H
$DGS	STA_SYM, _calls,	?L0015,	U,	04H,	03H,	00H,	00H
$DGS	END_FUN, ??ef_plain,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 05H
$DGS	GLV_SYM, _main,		U,	U,	08001H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	050H,	00H
$DGS	BEG_FUN, ??bf_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 01CH,		00H,	050H
$DGS	END_FUN, ??ef_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 04H
$DGS	LAB_SYM, _from_header,	U,	U,	00H,	06H,	00H,	00H
$DGS	GLV_SYM, _@vect06,	U,	U,	00H,	020H,	00H,	00H
$DGS	GLV_SYM, _@vect08,	U,	U,	00H,	020H,	00H,	00H
$DGS	GLV_SYM, _stk,		U,	U,	0CH,	020H,	01H,	03H
$DGS	AUX_STR, 00H,		00H,	010H,	010H,	00H,	00H,	00H
$DGS	GLV_SYM, _chain,	U,	U,	08H,	020H,	01H,	00H
$DGS	AUX_STR, 016H,		00H,	06H,	00H,	00H,	00H,	00H
$DGS	GLV_SYM, _hits,		U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, ?by_table,	U,	U,	00H,	020H,	00H,	00H

	PUBLIC	_on_bank
	PUBLIC	_on_stack
	PUBLIC	_stk
	PUBLIC	_chain
	PUBLIC	_hits
	PUBLIC	_by_table
	PUBLIC	?by_table
	PUBLIC	_by_area
	PUBLIC	_by_area_pascal
	PUBLIC	_plain
	PUBLIC	_main
	PUBLIC	_@vect06
	PUBLIC	_@vect08

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP
	DW	05H	; 5

@@INIT	DSEG	UNITP
_kept:	DS	(2)

@@DATA	DSEG	UNITP
_stk:	DS	(16)
_chain:	DS	(6)
_hits:	DS	(2)
?L0015:	DS	(2)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0
?by_table:	DW	_by_table

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     2

@@CODE	CSEG
_from_header:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
	mov	a,[hl]	; v 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; v 				;[INF] 2, 8
	addw	ax,#03H	; 3 					;[INF] 3, 6
	movw	bc,ax						;[INF] 1, 4
; line     2
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line     9
; line    13
; line    14
; line    15
; line    17
_by_table:
$DGL	1,31
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_by_table:
	mov	a,[hl]	; v 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; v 				;[INF] 2, 8
	incw	ax						;[INF] 1, 4
	movw	bc,ax						;[INF] 1, 4
; line    17
$DGL	0,1
??ef_by_table:
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_by_table:
; line    18

@@CALF	CSEG	FIXED
_by_area:
$DGL	1,38
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_by_area:
	mov	a,[hl]	; v 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; v 				;[INF] 2, 8
	incw	ax						;[INF] 1, 4
	incw	ax						;[INF] 1, 4
	movw	bc,ax						;[INF] 1, 4
; line    18
$DGL	0,1
??ef_by_area:
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_by_area:
; line    19
_by_area_pascal:
$DGL	1,45
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_by_area_pascal:
	mov	a,[hl+6]	; w 				;[INF] 2, 8
	add	a,[hl]	; v 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+7]	; w 				;[INF] 2, 8
	addc	a,[hl+1]	; v 				;[INF] 2, 8
	movw	bc,ax						;[INF] 1, 4
; line    19
$DGL	0,1
??ef_by_area_pascal:
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	pop	de						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	push	de						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_by_area_pascal:
; line    20

@@CODE	CSEG
_on_stack:
$DGL	1,53
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	sp,#_stk+16					;[INF] 4,10
	push	ax						;[INF] 1, 4
??bf_on_stack:
	movw	ax,!_hits					;[INF] 3,10
	incw	ax						;[INF] 1, 4
	movw	!_hits,ax					;[INF] 3,10
; line    20
$DGL	0,1
??ef_on_stack:
	pop	ax						;[INF] 1, 4
	movw	sp,ax						;[INF] 2, 8
	pop	ax						;[INF] 1, 4
	reti							;[INF] 1, 6
??ee_on_stack:
; line    21
_on_bank:
$DGL	1,59
	sel	rb1						;[INF] 2, 4
??bf_on_bank:
	movw	ax,!_hits					;[INF] 3,10
	decw	ax						;[INF] 1, 4
	movw	!_hits,ax					;[INF] 3,10
; line    21
$DGL	0,1
??ef_on_bank:
	reti							;[INF] 1, 6
??ee_on_bank:
; line    22
_plain:
$DGL	1,65
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_plain:
; line    24
$DGL	0,3
	movw	ax,!?L0015	; calls 			;[INF] 3,10
	incw	ax						;[INF] 1, 4
	movw	!?L0015,ax	; calls 			;[INF] 3,10
; line    25
$DGL	0,4
	movw	ax,!_kept					;[INF] 3,10
	call	!_from_header					;[INF] 3, 7
	mov	a,[hl]	; p 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; p 				;[INF] 2, 8
	incw	ax						;[INF] 1, 4
	incw	ax						;[INF] 1, 4
	movw	de,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	add	a,c						;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	incw	de						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	addc	a,b						;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	add	a,!?L0015	; calls 			;[INF] 3, 8
	xch	a,x						;[INF] 1, 2
	addc	a,!?L0015+1	; calls 			;[INF] 3, 8
	movw	bc,ax						;[INF] 1, 4
; line    26
$DGL	0,5
??ef_plain:
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_plain:
; line    28
_main:
$DGL	1,74
??bf_main:
; line    29
$DGL	0,2
	movw	ax,#01H	; 1 					;[INF] 3, 6
	callt	[?by_table]					;[INF] 1, 6
	push	bc						;[INF] 1, 4
	movw	ax,#02H	; 2 					;[INF] 3, 6
	callf	!_by_area					;[INF] 2, 5
	pop	ax						;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	add	a,c						;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	addc	a,b						;[INF] 2, 4
	push	ax						;[INF] 1, 4
	movw	ax,#04H	; 4 					;[INF] 3, 6
	push	ax						;[INF] 1, 4
	decw	ax						;[INF] 1, 4
	callf	!_by_area_pascal				;[INF] 2, 5
	pop	ax						;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	add	a,c						;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	addc	a,b						;[INF] 2, 4
	movw	!_chain+4,ax					;[INF] 3,10
; line    30
$DGL	0,3
	movw	ax,#_chain+2					;[INF] 3, 6
	call	!_plain						;[INF] 3, 7
	movw	ax,bc						;[INF] 1, 4
	movw	!_hits,ax					;[INF] 3,10
; line    31
$DGL	0,4
??ef_main:
	ret							;[INF] 1, 6
??ee_main:

@@VECT06	CSEG	AT    0006H
_@vect06:
	DW	_on_stack
_@vect08:
	DW	_on_bank
	END


; *** Code Information ***
;
; $FILE @W@/a_header_with_a_rather_long_name.h
;
; $FUNC from_header(2)
;	bc=(int v:ax)
;	CODE SIZE= 16 bytes, CLOCK_SIZE= 58 clocks, STACK_SIZE= 4 bytes
;
; $FILE @W@/ent.c
;
; $FUNC by_table(17)
;	bc=(int v:ax)
;	CODE SIZE= 14 bytes, CLOCK_SIZE= 56 clocks, STACK_SIZE= 4 bytes
;
; $FUNC by_area(18)
;	bc=(int v:ax)
;	CODE SIZE= 15 bytes, CLOCK_SIZE= 60 clocks, STACK_SIZE= 4 bytes
;
; $FUNC by_area_pascal(19)
;	bc=(int v:ax, int w:[sp+2])
;	CODE SIZE= 20 bytes, CLOCK_SIZE= 80 clocks, STACK_SIZE= 4 bytes
;
; $FUNC on_stack(20)
;	void=(void)
;	CODE SIZE= 20 bytes, CLOCK_SIZE= 72 clocks, STACK_SIZE= 4 bytes
;
; $FUNC on_bank(21)
;	void=(void)
;	CODE SIZE= 10 bytes, CLOCK_SIZE= 34 clocks, STACK_SIZE= 0 bytes
;
; $FUNC plain(22)
;	bc=(pointer p:ax)
;	CODE SIZE= 45 bytes, CLOCK_SIZE= 147 clocks, STACK_SIZE= 6 bytes
;
; $CALL from_header(25)
;	bc=(int:ax)
;
; $FUNC main(28)
;	void=(void)
;	CODE SIZE= 46 bytes, CLOCK_SIZE= 125 clocks, STACK_SIZE= 6 bytes
;
; $CALL by_table(29)
;	bc=(int:ax)
;
; $CALL by_area(29)
;	bc=(int:ax)
;
; $CALL by_area_pascal(29)
;	bc=(int:ax, int:[sp+2])
;
; $CALL plain(30)
;	bc=(pointer:ax)

; Target chip : Q3V0A12
; Device file : V1.00 
