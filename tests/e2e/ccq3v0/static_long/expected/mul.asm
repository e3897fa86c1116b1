; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -sm mul.c -a -no
; In-file   : mul.c
; Asm-file  : mul.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 02H, 020A0H, 00H

$DGS	FIL_NAM, .file,		014H,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, mul.c
$DGS	MOD_NAM, mul,		00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	AUX_END, 03H
$DGS	GLV_SYM, _r,		U,	U,	0EH,	020H,	00H,	00H
$DGS	GLV_SYM, _x,		U,	U,	0EH,	020H,	00H,	00H
$DGS	GLV_SYM, _muluw,	U,	U,	0800EH,	02H,	00H,	02H

	EXTRN	_muluw
	PUBLIC	_r
	PUBLIC	_x
	PUBLIC	_main

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP
	DW	012CH	; 300

@@INIT	DSEG	UNITP
_x:	DS	(2)

@@DATA	DSEG	UNITP
_r:	DS	(2)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     3
; line     4
; line     7

@@CODE	CSEG
_main:
$DGL	1,14
??bf_main:
; line     8
$DGL	0,2
	movw	ax,!_x						;[INF] 3,10
	movw	bc,ax						;[INF] 1, 4
	movw	ax,!_x						;[INF] 3,10
	call	!_muluw						;[INF] 3, 7
	movw	!_r,ax						;[INF] 3,10
; line     9
$DGL	0,3
??ef_main:
	ret							;[INF] 1, 6
??ee_main:
	END


; *** Code Information ***
;
; $FILE @W@/mul.c
;
; $FUNC main(7)
;	void=(void)
;	CODE SIZE= 14 bytes, CLOCK_SIZE= 47 clocks, STACK_SIZE= 2 bytes
;
; $CALL muluw(8)
;	ax=(unsigned int:ax, unsigned int:bc)

; Target chip : Q3V0A12
; Device file : V1.00 
