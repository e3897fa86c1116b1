; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -fmain.pcc
; In-file   : main.c
; Asm-file  : obj/main.asm
; Para-file : -cq3v0z12
;             -y"@W@/demo/my dev/"
;             -oobj/
;             -saobj/
;             main.c

$PROCESSOR(Q3V0Z12)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

$DGS	FIL_NAM, .file,		014H,	0FFFEH,	03FH,	067H,	01H,	00H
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
$DGS	GLV_SYM, _main,		U,	U,	08001H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	014H,	00H
$DGS	BEG_FUN, ??bf_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 07H,		00H,	014H
$DGS	END_FUN, ??ef_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 05H
$DGS	GLV_SYM, _table,	U,	U,	0500CH,	020H,	01H,	03H
$DGS	AUX_STR, 00H,		00H,	08H,	08H,	00H,	00H,	00H
$DGS	GLV_SYM, _results,	U,	U,	0CH,	020H,	01H,	03H
$DGS	AUX_STR, 00H,		00H,	03H,	03H,	00H,	00H,	00H
$DGS	GLV_SYM, _add_biased,	U,	U,	0800CH,	02H,	00H,	02H
$DGS	GLV_SYM, _count_big,	U,	U,	0800CH,	02H,	00H,	02H

	EXTRN	_add_biased
	EXTRN	_count_big
	PUBLIC	_table
	PUBLIC	_results
	PUBLIC	_main

@@BITS	BSEG

@@CNST	CSEG	UNITP
_table:	DB	01H	; 1
	DB	02H	; 2
	DB	03H	; 3
	DB	04H	; 4
	DB	05H	; 5
	DB	06H	; 6
	DB	07H	; 7
	DB	08H	; 8

@@R_INIT	CSEG	UNITP

@@INIT	DSEG	UNITP

@@DATA	DSEG	UNITP
_results:	DS	(3)
	DS	(1)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     1 : #include "cfg.h"
; line     2 : unsigned char add_biased(const unsigned char *p, unsigned char 
;              n);
; line     3 : unsigned char count_big(void);
; line     4 : const unsigned char table[8] = {1, 2, 3, 4, 5, 6, 7, 8};
; line     5 : unsigned char results[3];
; line     6 : void main(void)
; line     7 : {

@@CODE	CSEG
_main:
$DGL	1,14
??bf_main:
; line     8 :     results[0] = add_biased(table, 8);
$DGL	0,2
	movw	ax,#08H	; 8 					;[INF] 3, 6
	push	ax						;[INF] 1, 4
	movw	ax,#_table					;[INF] 3, 6
	call	!_add_biased					;[INF] 3, 7
	pop	ax						;[INF] 1, 4
	mov	a,c						;[INF] 1, 2
	mov	!_results,a					;[INF] 3, 8
; line     9 :     results[1] = count_big();
$DGL	0,3
	call	!_count_big					;[INF] 3, 7
	mov	a,c						;[INF] 1, 2
	mov	!_results+1,a					;[INF] 3, 8
; line    10 :     results[2] = results[0] * SCALE;
$DGL	0,4
	mov	x,#03H	; 3 					;[INF] 2, 4
	mov	a,!_results					;[INF] 3, 8
	mulu	x						;[INF] 2,16
	mov	a,x						;[INF] 1, 2
	mov	!_results+2,a					;[INF] 3, 8
; line    11 : }
$DGL	0,5
??ef_main:
	ret							;[INF] 1, 6
??ee_main:
	END


; *** Code Information ***
;
; $FILE @W@/demo/main.c
;
; $FUNC main(7)
;	void=(void)
;	CODE SIZE= 34 bytes, CLOCK_SIZE= 98 clocks, STACK_SIZE= 4 bytes
;
; $CALL add_biased(8)
;	bc=(pointer:ax, int:[sp+2])
;
; $CALL count_big(9)
;	bc=(void)

; Target chip : Q3V0Z12
; Device file : V1.00 
