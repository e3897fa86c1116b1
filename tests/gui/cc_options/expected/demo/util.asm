; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -y@STAGE@/dev/ -dNOTE=2 * 3 -qx3 -a 
;             util.c
; In-file   : util.c
; Asm-file  : util.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

$DGS	FIL_NAM, .file,		017H,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, util.c
$DGS	MOD_NAM, util,		00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	GLV_SYM, _sum,		U,	U,	0800CH,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	017H,	00H
$DGS	BEG_FUN, ??bf_sum,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 02H,		04H,	017H
$DGS	FUN_ARG, _p,		00H,	0FFFFH,	0CH,	09H,	00H,	01H
$DGS	FUN_ARG, _n,		06H,	0FFFFH,	0CH,	09H,	00H,	00H
$DGS	AUT_VAR, _s,		0FFFFH,	0FFFFH,	0CH,	01H,	00H,	00H
$DGS	END_FUN, ??ef_sum,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 06H
$DGS	GLV_SYM, _@cprep,	U,	U,	00H,	02H,	00H,	00H
$DGS	GLV_SYM, @@clra0,	U,	U,	00H,	02H,	00H,	00H
$DGS	GLV_SYM, @@clrx0,	U,	U,	00H,	02H,	00H,	00H

	EXTRN	_@cprep
	EXTRN	@@clra0
	EXTRN	@@clrx0
	PUBLIC	_sum

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP

@@INIT	DSEG	UNITP

@@DATA	DSEG	UNITP

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     2

@@CODE	CSEG
_sum:
$DGL	1,14
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,#02H	; 2 					;[INF] 3, 6
	callt	[_@cprep]					;[INF] 1, 6
??bf_sum:
; line     3
$DGL	0,2
	callt	[@@clra0]					;[INF] 1, 6
	mov	[hl+1],a	; s 				;[INF] 2, 8
; line     4
$DGL	0,3
?L0003:
	mov	a,[hl+8]	; n 				;[INF] 2, 8
	dec	a						;[INF] 1, 2
	mov	[hl+8],a	; n 				;[INF] 2, 8
	inc	a						;[INF] 1, 2
	bz	$?L0004						;[INF] 2, 6
; line     5
$DGL	0,4
	mov	a,[hl+2]	; p 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+3]	; p 				;[INF] 2, 8
	movw	de,ax						;[INF] 1, 4
	incw	ax						;[INF] 1, 4
	mov	[hl+3],a	; p 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl+2],a	; p 				;[INF] 2, 8
	mov	a,[de]						;[INF] 1, 4
	add	a,[hl+1]	; s 				;[INF] 2, 8
	mov	[hl+1],a	; s 				;[INF] 2, 8
	br	$?L0003						;[INF] 2, 6
?L0004:
; line     6
$DGL	0,5
	mov	a,[hl+1]	; s 				;[INF] 2, 8
	callt	[@@clrx0]					;[INF] 1, 6
	xch	a,x						;[INF] 1, 2
	movw	bc,ax						;[INF] 1, 4
; line     7
$DGL	0,6
??ef_sum:
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_sum:
	END


; *** Code Information ***
;
; $FILE @W@/demo/util.c
;
; $FUNC sum(2)
;	bc=(pointer p:ax, unsigned char n:[sp+2])
;	CODE SIZE= 45 bytes, CLOCK_SIZE= 168 clocks, STACK_SIZE= 8 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
