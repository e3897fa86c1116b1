; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -g2 unused.c
; In-file   : unused.c
; Asm-file  : unused.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 02H, 020H, 00H

$DGS	FIL_NAM, .file,		016H,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, unused.c
$DGS	MOD_NAM, unused,	00H,	0FFFEH,	00H,	077H,	00H,	00H
$DGS	SEC_NAM, @@BITS,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@CNST,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, KCONST,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@R_INIT,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@INIT,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@DATA,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, LATE,		U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@R_INIS,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@INIS,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@DATS,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@CALT,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@CODE,	U,	U,	00H,	078H,	00H,	00H
$DGS	SEC_NAM, @@CALF,	U,	U,	00H,	078H,	00H,	00H
$DGS	GLV_SYM, _main,		U,	U,	08001H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	016H,	00H
$DGS	BEG_FUN, ??bf_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 05H,		00H,	016H
$DGS	END_FUN, ??ef_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 01H
$DGS	GLV_SYM, _a,		U,	U,	04H,	020H,	00H,	00H

	PUBLIC	_a
	PUBLIC	_main

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP

@@INIT	DSEG	UNITP

@@DATA	DSEG	UNITP
_a:	DS	(2)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     1 : /* SECTION pragmas after the code that no variable follows: wit
;              h debug information the
; line     2 :    source still names their sections, at the end (LATE with the
;               data attribute, KCONST at
; line     3 :    its fixed address), as the debug entries list them. */
; line     4 : int a;
; line     5 : void main(void) { a = 1; }

@@CODE	CSEG
_main:
$DGL	1,16
??bf_main:
	movw	ax,#01H	; 1 					;[INF] 3, 6
	movw	!_a,ax						;[INF] 3,10
$DGL	0,1
??ef_main:
	ret							;[INF] 1, 6
??ee_main:

LATE	DSEG	UNITP

KCONST	CSEG	AT 3000H

	END


; *** Code Information ***
;
; $FILE @W@/unused.c
;
; $FUNC main(5)
;	void=(void)
;	CODE SIZE= 7 bytes, CLOCK_SIZE= 22 clocks, STACK_SIZE= 0 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
