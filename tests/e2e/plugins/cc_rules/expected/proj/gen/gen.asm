; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0yy -y@W@/proj/my dev/ -agen/ gen.c
; In-file   : gen.c
; Asm-file  : gen/gen.asm
; Para-file : 

$PROCESSOR(Q3V0YY)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

$DGS	FIL_NAM, .file,		015H,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, gen.c
$DGS	MOD_NAM, gen,		00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	GLV_SYM, _f_gen,	U,	U,	08004H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	015H,	00H
$DGS	BEG_FUN, ??bf_f_gen,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 03H,		02H,	015H
$DGS	FUN_ARG, _x,		00H,	0FFFFH,	04H,	09H,	00H,	00H
$DGS	END_FUN, ??ef_f_gen,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 03H
$DGS	GLV_SYM, _v_gen,	U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, _@RTARG0,	U,	U,	00H,	02H,	00H,	00H
$DGS	GLV_SYM, @@iumul,	U,	U,	00H,	02H,	00H,	00H

	EXTRN	_@RTARG0
	EXTRN	@@iumul
	PUBLIC	_v_gen
	PUBLIC	_f_gen

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP

@@INIT	DSEG	UNITP

@@DATA	DSEG	UNITP
_v_gen:	DS	(2)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     1
; line     3

@@CODE	CSEG
_f_gen:
$DGL	1,14
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_f_gen:
; line     4
$DGL	0,2
	mov	a,[hl]	; x 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; x 				;[INF] 2, 8
	movw	_@RTARG0,ax					;[INF] 2, 6
	movw	ax,#03H	; 3 					;[INF] 3, 6
	call	!@@iumul					;[INF] 3, 7
	incw	ax						;[INF] 1, 4
	movw	bc,ax						;[INF] 1, 4
; line     5
$DGL	0,3
??ef_f_gen:
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_f_gen:
	END


; *** Code Information ***
;
; $FILE @W@/proj/gen.c
;
; $FUNC f_gen(3)
;	bc=(int x:ax)
;	CODE SIZE= 22 bytes, CLOCK_SIZE= 75 clocks, STACK_SIZE= 6 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
