; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -y@STAGE@/dev/ -dNOTE=2 * 3 -qx3 -a 
;             main.c
; In-file   : main.c
; Asm-file  : main.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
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
$DGS	AUX_END, 04H
$DGS	GLV_SYM, _result,	U,	U,	0CH,	020H,	00H,	00H
$DGS	GLV_SYM, _scaled,	U,	U,	0CH,	020H,	00H,	00H
$DGS	GLV_SYM, _TABLE,	U,	U,	0500CH,	02H,	01H,	03H
$DGS	AUX_STR, 00H,		00H,	04H,	04H,	00H,	00H,	00H
$DGS	GLV_SYM, _sum,		U,	U,	0800CH,	02H,	00H,	02H

	EXTRN	_TABLE
	EXTRN	_sum
	PUBLIC	_result
	PUBLIC	_scaled
	PUBLIC	_main

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP

@@INIT	DSEG	UNITP

@@DATA	DSEG	UNITP
_result:	DS	(1)
_scaled:	DS	(1)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     2
; line     3
; line     4
; line     5
; line     7

@@CODE	CSEG
_main:
$DGL	1,14
??bf_main:
; line     8
$DGL	0,2
	movw	ax,#04H	; 4 					;[INF] 3, 6
	push	ax						;[INF] 1, 4
	movw	ax,#_TABLE					;[INF] 3, 6
	call	!_sum						;[INF] 3, 7
	pop	ax						;[INF] 1, 4
	mov	a,c						;[INF] 1, 2
	mov	!_result,a					;[INF] 3, 8
; line     9
$DGL	0,3
	mov	x,#03H	; 3 					;[INF] 2, 4
	mulu	x						;[INF] 2,16
	mov	a,x						;[INF] 1, 2
	mov	!_scaled,a					;[INF] 3, 8
; line    10
$DGL	0,4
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
;	CODE SIZE= 24 bytes, CLOCK_SIZE= 73 clocks, STACK_SIZE= 4 bytes
;
; $CALL sum(8)
;	bc=(pointer:ax, int:[sp+2])

; Target chip : Q3V0A12
; Device file : V1.00 
