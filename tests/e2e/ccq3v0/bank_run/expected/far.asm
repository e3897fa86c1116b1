; Q3V/0 Series C Compiler V1.10 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0b48 -mfprog.fin -a -no far.c
; In-file   : far.c
; Asm-file  : far.asm
; Para-file : 

$PROCESSOR(Q3V0B48)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0110H, 00H, 04020H, 00H

$DGS	FIL_NAM, .file,		026H,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, far.c
$DGS	MOD_NAM, far,		00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	SEC_NAM, @@BANK1,	U,	U,	00H,	078H,	00H,	00H
$DGS	GLV_SYM, _far_add,	U,	U,	07004H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	017H,	00H
$DGS	BEG_FUN, ??bf_far_add,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 06H,		02H,	017H
$DGS	FUN_ARG, _a,		00H,	0FFFFH,	04H,	09H,	00H,	00H
$DGS	FUN_ARG, _b,		0CH,	0FFFFH,	04H,	09H,	00H,	00H
$DGS	END_FUN, ??ef_far_add,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 04H
$DGS	GLV_SYM, _far_scale,	U,	U,	07005H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	01FH,	00H
$DGS	BEG_FUN, ??bf_far_scale,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 0BH,		04H,	01FH
$DGS	FUN_ARG, _v,		00H,	0FFFFH,	05H,	09H,	00H,	00H
$DGS	FUN_ARG, _k,		0EH,	0FFFFH,	04H,	09H,	00H,	00H
$DGS	END_FUN, ??ef_far_scale,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 04H
$DGS	GLV_SYM, _far_chain,	U,	U,	07004H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	026H,	00H
$DGS	BEG_FUN, ??bf_far_chain,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 010H,		02H,	026H
$DGS	FUN_ARG, _v,		00H,	0FFFFH,	04H,	09H,	00H,	00H
$DGS	END_FUN, ??ef_far_chain,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 04H
$DGS	GLV_SYM, _far_calls,	U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, _@RTARG0,	U,	U,	00H,	02H,	00H,	00H
$DGS	GLV_SYM, _@RTARG2,	U,	U,	00H,	02H,	00H,	00H
$DGS	GLV_SYM, _@RTARG4,	U,	U,	00H,	02H,	00H,	00H
$DGS	GLV_SYM, @@lsmul,	U,	U,	00H,	02H,	00H,	00H
$DGS	GLV_SYM, @@bcals,	U,	U,	00H,	02H,	00H,	00H
$DGS	GLV_SYM, _@RTARG6,	U,	U,	00H,	02H,	00H,	00H
$DGS	GLV_SYM, @@lsadd,	U,	U,	00H,	02H,	00H,	00H
$DGS	GLV_SYM, _twice,	U,	U,	08004H,	02H,	00H,	02H

	EXTRN	_@RTARG0
	EXTRN	_@RTARG2
	EXTRN	_@RTARG4
	EXTRN	@@lsmul
	EXTRN	@@bcals
	EXTRN	_@RTARG6
	EXTRN	@@lsadd
	EXTRN	_twice
	PUBLIC	_far_calls
	PUBLIC	_far_add
	PUBLIC	_far_scale
	PUBLIC	_far_chain

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP

@@INIT	DSEG	UNITP

@@DATA	DSEG	UNITP
_far_calls:	DS	(2)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     3
; line     4
; line     6

@@BANK1	CSEG	BANK1
_far_add:
$DGL	1,15
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_far_add:
; line     7
$DGL	0,2
	movw	ax,!_far_calls					;[INF] 3,10
	incw	ax						;[INF] 1, 4
	movw	!_far_calls,ax					;[INF] 3,10
; line     8
$DGL	0,3
	mov	a,[hl+12]	; b 				;[INF] 2, 8
	add	a,[hl]	; a 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+13]	; b 				;[INF] 2, 8
	addc	a,[hl+1]	; a 				;[INF] 2, 8
	movw	bc,ax						;[INF] 1, 4
; line     9
$DGL	0,4
??ef_far_add:
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_far_add:
; line    11
_far_scale:
$DGL	1,23
	push	hl						;[INF] 1, 4
	push	bc						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_far_scale:
; line    12
$DGL	0,2
	movw	ax,!_far_calls					;[INF] 3,10
	incw	ax						;[INF] 1, 4
	movw	!_far_calls,ax					;[INF] 3,10
; line    13
$DGL	0,3
	mov	a,[hl+14]	; k 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+15]	; k 				;[INF] 2, 8
	movw	_@RTARG0,ax					;[INF] 2, 6
	rolc	a,1						;[INF] 1, 2
	subc	a,a						;[INF] 2, 4
	mov	x,a						;[INF] 1, 2
	movw	_@RTARG2,ax					;[INF] 2, 6
	mov	a,[hl]	; v 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; v 				;[INF] 2, 8
	movw	_@RTARG4,ax					;[INF] 2, 6
	mov	a,[hl+2]	; v 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+3]	; v 				;[INF] 2, 8
	call	!@@lsmul					;[INF] 3, 7
	movw	ax,_@RTARG0					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@RTARG2					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,#01H	; 1 					;[INF] 3, 6
	push	ax						;[INF] 1, 4
	mov	a,[hl+14]	; k 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+15]	; k 				;[INF] 2, 8
	push	hl						;[INF] 1, 4
	movw	hl,#_far_add					;[INF] 3, 6
	callt	[@@bcals]					;[INF] 1, 6
	pop	hl						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	movw	_@RTARG2,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@RTARG0,ax					;[INF] 2, 6
	push	bc						;[INF] 1, 4
	movw	ax,_@RTARG0					;[INF] 2, 6
	movw	_@RTARG4,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,_@RTARG2					;[INF] 2, 6
	movw	_@RTARG6,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@RTARG0,ax					;[INF] 2, 6
	rolc	a,1						;[INF] 1, 2
	subc	a,a						;[INF] 2, 4
	mov	x,a						;[INF] 1, 2
	movw	_@RTARG2,ax					;[INF] 2, 6
	movw	ax,_@RTARG6					;[INF] 2, 6
	call	!@@lsadd					;[INF] 3, 7
	movw	ax,_@RTARG2					;[INF] 2, 6
	movw	de,ax						;[INF] 1, 4
	movw	ax,_@RTARG0					;[INF] 2, 6
	movw	bc,ax						;[INF] 1, 4
; line    14
$DGL	0,4
??ef_far_scale:
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_far_scale:
; line    16
_far_chain:
$DGL	1,31
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_far_chain:
; line    17
$DGL	0,2
	movw	ax,!_far_calls					;[INF] 3,10
	incw	ax						;[INF] 1, 4
	movw	!_far_calls,ax					;[INF] 3,10
; line    18
$DGL	0,3
	mov	a,[hl]	; v 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; v 				;[INF] 2, 8
	call	!_twice						;[INF] 3, 7
	movw	ax,bc						;[INF] 1, 4
	addw	ax,#03H	; 3 					;[INF] 3, 6
	movw	bc,ax						;[INF] 1, 4
; line    19
$DGL	0,4
??ef_far_chain:
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_far_chain:
	END


; *** Code Information ***
;
; $FILE @W@/far.c
;
; $FUNC far_add(6)
;	bc=(int a:ax, int b:[sp+8])
;	CODE SIZE= 24 bytes, CLOCK_SIZE= 92 clocks, STACK_SIZE= 4 bytes
;
; $FUNC far_scale(11)
;	bc,de=(long v:ax,bc, int k:[sp+8])
;	CODE SIZE= 103 bytes, CLOCK_SIZE= 334 clocks, STACK_SIZE= 16 bytes
;
; $CALL far_add(13)
;	bc=(int:ax, int:[sp+8])
;
; $FUNC far_chain(16)
;	bc=(int v:ax)
;	CODE SIZE= 27 bytes, CLOCK_SIZE= 93 clocks, STACK_SIZE= 6 bytes
;
; $CALL twice(18)
;	bc=(int:ax)

; Target chip : Q3V0B48
; Device file : V1.10 
