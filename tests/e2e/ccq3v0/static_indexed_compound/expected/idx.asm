; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -sm -qcjlvwe -a -no idx.c
; In-file   : idx.c
; Asm-file  : idx.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 02H, 020A0H, 00H

$DGS	FIL_NAM, .file,		015H,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, idx.c
$DGS	MOD_NAM, idx,		00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	AUX_FUN, 00H,		U,	U,	015H,	00H
$DGS	BEG_FUN, ??bf_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 04H,		02H,	015H
$DGS	REG_VAR, _j,		04H,	0FFFFH,	010CH,	04H,	00H,	00H
$DGS	END_FUN, ??ef_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 06H
$DGS	GLV_SYM, _pt,		U,	U,	0CH,	020H,	00H,	01H
$DGS	GLV_SYM, _po,		U,	U,	0CH,	020H,	00H,	01H

	PUBLIC	_pt
	PUBLIC	_po
	PUBLIC	_main

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP

@@INIT	DSEG	UNITP

@@DATA	DSEG	UNITP
_pt:	DS	(2)
_po:	DS	(2)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     1
; line     2
; line     4

@@CODE	CSEG
_main:
$DGL	1,14
	push	de						;[INF] 1, 4
??bf_main:
; line     6
$DGL	0,3
	mov	e,#03H	; 3 					;[INF] 2, 4
; line     7
$DGL	0,4
	xch	a,e						;[INF] 1, 2
	mov	b,a						;[INF] 1, 2
	xch	a,e						;[INF] 1, 2
	movw	ax,!_pt						;[INF] 3,10
	movw	hl,ax						;[INF] 1, 4
	mov	a,[hl+b]					;[INF] 1, 6
	push	ax						;[INF] 1, 4
	mov	a,e						;[INF] 1, 2
	add	a,#01H	; 1 					;[INF] 2, 4
	mov	b,a						;[INF] 1, 2
	movw	ax,!_po						;[INF] 3,10
	movw	hl,ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	add	a,[hl+b]					;[INF] 2, 8
	mov	[hl+b],a					;[INF] 1, 6
; line     8
$DGL	0,5
	xch	a,e						;[INF] 1, 2
	mov	b,a						;[INF] 1, 2
	xch	a,e						;[INF] 1, 2
	movw	ax,!_po						;[INF] 3,10
	movw	hl,ax						;[INF] 1, 4
	mov	a,#04DH	; 77 					;[INF] 2, 4
	mov	[hl+b],a					;[INF] 1, 6
; line     9
$DGL	0,6
??ef_main:
	pop	de						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_main:
	END


; *** Code Information ***
;
; $FILE @W@/idx.c
;
; $FUNC main(4)
;	void=(void)
;	CODE SIZE= 36 bytes, CLOCK_SIZE= 118 clocks, STACK_SIZE= 4 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
