; Q3V/0 Series C Compiler V1.10 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0b48 -mfprog.fin -a -no main.c
; In-file   : main.c
; Asm-file  : main.asm
; Para-file : 

$PROCESSOR(Q3V0B48)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0110H, 00H, 04020H, 00H

$DGS	FIL_NAM, .file,		01BH,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, main.c
$DGS	MOD_NAM, main,		00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	GLV_SYM, _twice,	U,	U,	08004H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	015H,	00H
$DGS	BEG_FUN, ??bf_twice,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 0DH,		02H,	015H
$DGS	FUN_ARG, _v,		00H,	0FFFFH,	04H,	09H,	00H,	00H
$DGS	END_FUN, ??ef_twice,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 01H
$DGS	GLV_SYM, _main,		U,	U,	08001H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	01BH,	00H
$DGS	BEG_FUN, ??bf_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 0FH,		00H,	01BH
$DGS	END_FUN, ??ef_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 06H
$DGS	GLV_SYM, _r_add,	U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, _r_scale,	U,	U,	05H,	020H,	00H,	00H
$DGS	GLV_SYM, _r_chain,	U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, _r_calls,	U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, _far_add,	U,	U,	07004H,	02H,	00H,	02H
$DGS	GLV_SYM, @@bcall,	U,	U,	00H,	02H,	00H,	00H
$DGS	GLV_SYM, _far_scale,	U,	U,	07005H,	02H,	00H,	02H
$DGS	GLV_SYM, _far_chain,	U,	U,	07004H,	02H,	00H,	02H
$DGS	GLV_SYM, _far_calls,	U,	U,	04H,	02H,	00H,	00H

	EXTRN	_far_add
	EXTRN	@@bcall
	EXTRN	_far_scale
	EXTRN	_far_chain
	EXTRN	_far_calls
	PUBLIC	_r_add
	PUBLIC	_r_scale
	PUBLIC	_r_chain
	PUBLIC	_r_calls
	PUBLIC	_twice
	PUBLIC	_main

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP

@@INIT	DSEG	UNITP

@@DATA	DSEG	UNITP
_r_add:	DS	(2)
_r_scale:	DS	(4)
_r_chain:	DS	(2)
_r_calls:	DS	(2)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     3
; line     4
; line     5
; line     6
; line     8
; line     9
; line    10
; line    11
; line    13

@@CODE	CSEG
_twice:
$DGL	1,14
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_twice:
	mov	a,[hl]	; v 					;[INF] 1, 4
	add	a,a						;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; v 				;[INF] 2, 8
	rolc	a,1						;[INF] 1, 2
	movw	bc,ax						;[INF] 1, 4
; line    13
$DGL	0,1
??ef_twice:
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_twice:
; line    15
_main:
$DGL	1,21
??bf_main:
; line    16
$DGL	0,2
	movw	ax,#04321H	; 17185 			;[INF] 3, 6
	push	ax						;[INF] 1, 4
	movw	ax,#01234H	; 4660 				;[INF] 3, 6
	push	hl						;[INF] 1, 4
	movw	hl,#_far_add					;[INF] 3, 6
	mov	e,#BANKNUM _far_add				;[INF] 2, 4
	callt	[@@bcall]					;[INF] 1, 6
	pop	hl						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	movw	ax,bc						;[INF] 1, 4
	movw	!_r_add,ax					;[INF] 3,10
; line    17
$DGL	0,3
	movw	ax,#03H	; 3 					;[INF] 3, 6
	push	ax						;[INF] 1, 4
	mov	x,a						;[INF] 1, 2
	movw	bc,#01H	; 1 					;[INF] 3, 6
	push	hl						;[INF] 1, 4
	movw	hl,#_far_scale					;[INF] 3, 6
	mov	e,#BANKNUM _far_scale				;[INF] 2, 4
	callt	[@@bcall]					;[INF] 1, 6
	pop	hl						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	movw	ax,bc						;[INF] 1, 4
	movw	!_r_scale,ax					;[INF] 3,10
	movw	ax,de						;[INF] 1, 4
	movw	!_r_scale+2,ax					;[INF] 3,10
; line    18
$DGL	0,4
	movw	ax,#064H	; 100 				;[INF] 3, 6
	push	hl						;[INF] 1, 4
	movw	hl,#_far_chain					;[INF] 3, 6
	mov	e,#BANKNUM _far_chain				;[INF] 2, 4
	callt	[@@bcall]					;[INF] 1, 6
	pop	hl						;[INF] 1, 4
	movw	ax,bc						;[INF] 1, 4
	movw	!_r_chain,ax					;[INF] 3,10
; line    19
$DGL	0,5
	movw	ax,!_far_calls					;[INF] 3,10
	movw	!_r_calls,ax					;[INF] 3,10
; line    20
$DGL	0,6
??ef_main:
	ret							;[INF] 1, 6
??ee_main:
	END


; *** Code Information ***
;
; $FILE @W@/main.c
;
; $FUNC twice(13)
;	bc=(int v:ax)
;	CODE SIZE= 16 bytes, CLOCK_SIZE= 58 clocks, STACK_SIZE= 4 bytes
;
; $FUNC main(15)
;	void=(void)
;	CODE SIZE= 67 bytes, CLOCK_SIZE= 202 clocks, STACK_SIZE= 6 bytes
;
; $CALL far_add(16)
;	bc=(int:ax, int:[sp+8])
;
; $CALL far_scale(17)
;	bc,de=(long:ax,bc, int:[sp+8])
;
; $CALL far_chain(18)
;	bc=(int:ax)

; Target chip : Q3V0B48
; Device file : V1.10 
