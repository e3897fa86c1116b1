; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 inline.c
; In-file   : inline.c
; Asm-file  : inline.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 02H, 020H, 00H

$DGS	FIL_NAM, .file,		014H,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, inline.c
$DGS	MOD_NAM, inline,	00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	AUX_BEG, 05H,		00H,	014H
$DGS	END_FUN, ??ef_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 09H
$DGS	GLV_SYM, _x,		U,	U,	0CH,	020H,	00H,	00H
$DGS	GLV_SYM, _y,		U,	U,	0CH,	020H,	00H,	00H
$DGS	GLV_SYM, _z,		U,	U,	0CH,	020H,	00H,	00H

	PUBLIC	_x
	PUBLIC	_y
	PUBLIC	_z
	PUBLIC	_main

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP

@@INIT	DSEG	UNITP

@@DATA	DSEG	UNITP
_x:	DS	(1)
_y:	DS	(1)
_z:	DS	(1)
	DS	(1)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     2
; line     2
; line     2
; line     5

@@CODE	CSEG
_main:
$DGL	1,14
??bf_main:
; line     6
$DGL	0,2
	mov	a,#011H	; 17 					;[INF] 2, 4
	mov	!_x,a						;[INF] 3, 8
; line     7

$DGL	0,5
	mov	a,#5AH
$DGL	0,6
	mov	!_y,a
; line    11
$DGL	0,7
	mov	a,#0A5H
	mov	!_z,a
; line    12
$DGL	0,8
	movw	de,#_x						;[INF] 3, 6
	mov	a,[de]						;[INF] 1, 4
	inc	a						;[INF] 1, 2
	mov	[de],a						;[INF] 1, 4
; line    13
$DGL	0,9
??ef_main:
	ret							;[INF] 1, 6
??ee_main:
	END


; *** Code Information ***
;
; $FILE @W@/inline.c
;
; $FUNC main(5)
;	void=(void)
;	CODE SIZE= 12 bytes, CLOCK_SIZE= 34 clocks, STACK_SIZE= 0 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
