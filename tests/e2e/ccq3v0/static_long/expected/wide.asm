; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -sm wide.c -a -no
; In-file   : wide.c
; Asm-file  : wide.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 02H, 020A0H, 00H

$DGS	FIL_NAM, .file,		01CH,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, wide.c
$DGS	MOD_NAM, wide,		00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	AUX_BEG, 07H,		00H,	015H
$DGS	REG_PAR, _v,		0100H,	0FFFFH,	0104H,	011H,	00H,	00H
$DGS	END_FUN, ??ef_twice,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 03H
$DGS	GLV_SYM, _main,		U,	U,	08001H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	01CH,	00H
$DGS	BEG_FUN, ??bf_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 0CH,		02H,	01CH
$DGS	REG_VAR, _p,		0102H,	0FFFFH,	010EH,	04H,	00H,	00H
$DGS	END_FUN, ??ef_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 06H
$DGS	GLV_SYM, _total,	U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, _next,		U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, _low,		U,	U,	0EH,	020H,	00H,	00H
$DGS	GLV_SYM, @@iumul,	U,	U,	00H,	02H,	00H,	00H

	EXTRN	@@iumul
	PUBLIC	_total
	PUBLIC	_next
	PUBLIC	_low
	PUBLIC	_twice
	PUBLIC	_main

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP

@@INIT	DSEG	UNITP

@@DATA	DSEG	UNITP
_total:	DS	(2)
_next:	DS	(2)
_low:	DS	(2)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     2
; line     3
; line     4
; line     7

@@CODE	CSEG
_twice:
$DGL	1,14
??bf_twice:
; line     8
$DGL	0,2
	xch	a,x						;[INF] 1, 2
	add	a,a						;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	rolc	a,1						;[INF] 1, 2
; line     9
$DGL	0,3
??ef_twice:
	ret							;[INF] 1, 6
??ee_twice:
; line    12
_main:
$DGL	1,21
	push	de						;[INF] 1, 4
??bf_main:
; line    13
$DGL	0,2
	movw	de,#012CH	; 300 				;[INF] 3, 6
; line    14
$DGL	0,3
	movw	ax,#01234H	; 4660 				;[INF] 3, 6
	movw	!_next,ax					;[INF] 3,10
; line    15
$DGL	0,4
	movw	ax,de						;[INF] 1, 4
	movw	bc,ax						;[INF] 1, 4
	call	!@@iumul					;[INF] 3, 7
	movw	!_low,ax					;[INF] 3,10
; line    16
$DGL	0,5
	movw	ax,#0FFEBH	; -21 				;[INF] 3, 6
	call	!_twice						;[INF] 3, 7
	movw	!_total,ax					;[INF] 3,10
; line    17
$DGL	0,6
??ef_main:
	pop	de						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_main:
	END


; *** Code Information ***
;
; $FILE @W@/wide.c
;
; $FUNC twice(7)
;	ax=(int v:ax)
;	CODE SIZE= 6 bytes, CLOCK_SIZE= 16 clocks, STACK_SIZE= 0 bytes
;
; $FUNC main(12)
;	void=(void)
;	CODE SIZE= 29 bytes, CLOCK_SIZE= 84 clocks, STACK_SIZE= 4 bytes
;
; $CALL twice(16)
;	ax=(int:ax)

; Target chip : Q3V0A12
; Device file : V1.00 
