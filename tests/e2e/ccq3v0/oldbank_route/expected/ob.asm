; Q3V/0 Series C Compiler V1.10 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0b48 -a -no ob.c
; In-file   : ob.c
; Asm-file  : ob.asm
; Para-file : 

$PROCESSOR(Q3V0B48)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0110H, 00H, 020H, 00H

$DGS	FIL_NAM, .file,		01CH,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, ob.c
$DGS	MOD_NAM, ob,		00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	SEC_NAM, @@BANK1,	U1,	U,	00H,	078H,	00H,	00H
$DGS	GLV_SYM, _f1,		U,	U,	07004H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	016H,	00H
$DGS	BEG_FUN, ??bf_f1,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 02H,		02H,	016H
$DGS	FUN_ARG, _a,		00H,	0FFFFH,	04H,	09H,	00H,	00H
$DGS	END_FUN, ??ef_f1,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 01H
$DGS	GLV_SYM, _main,		U,	U,	08001H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	01CH,	00H
$DGS	BEG_FUN, ??bf_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 03H,		00H,	01CH
$DGS	END_FUN, ??ef_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 01H
$DGS	GLV_SYM, _x,		U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, @@fcall,	U,	U,	00H,	02H,	00H,	00H

	EXTRN	@@fcall
	PUBLIC	_x
	PUBLIC	_f1
	PUBLIC	_main

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP

@@INIT	DSEG	UNITP

@@DATA	DSEG	UNITP
_x:	DS	(2)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     1
; line     2

@@BANK1	CSEG
_f1:
$DGL	1,15
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_f1:
	mov	a,[hl]	; a 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; a 				;[INF] 2, 8
	incw	ax						;[INF] 1, 4
	movw	bc,ax						;[INF] 1, 4
; line     2
$DGL	0,1
??ef_f1:
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_f1:
; line     3

@@CODE	CSEG
_main:
$DGL	1,22
??bf_main:
	movw	ax,#02H	; 2 					;[INF] 3, 6
	push	hl						;[INF] 1, 4
	movw	hl,#_f1						;[INF] 3, 6
	mov	e,#01H	; 1 					;[INF] 2, 4
	callt	[@@fcall]					;[INF] 1, 6
	pop	hl						;[INF] 1, 4
	movw	ax,bc						;[INF] 1, 4
	movw	!_x,ax						;[INF] 3,10
; line     3
$DGL	0,1
??ef_main:
	ret							;[INF] 1, 6
??ee_main:
	END


; *** Code Information ***
;
; $FILE @W@/ob.c
;
; $FUNC f1(2)
;	bc=(int a:ax)
;	CODE SIZE= 14 bytes, CLOCK_SIZE= 56 clocks, STACK_SIZE= 4 bytes
;
; $FUNC main(3)
;	void=(void)
;	CODE SIZE= 16 bytes, CLOCK_SIZE= 50 clocks, STACK_SIZE= 4 bytes
;
; $CALL f1(3)
;	bc=(int:ax)

; Target chip : Q3V0B48
; Device file : V1.10 
