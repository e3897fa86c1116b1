; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date:19 Dec 2026 Time:17:56:31

; Command   : -cq3v0a12 -a -no /tmp/rfc/t2.c
; In-file   : /tmp/rfc/t2.c
; Asm-file  : t2.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

$DGS	FIL_NAM, .file,		016H,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, t2.c
$DGS	MOD_NAM, t2,		00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	GLV_SYM, _two_chars,	U,	U,	08004H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	016H,	00H
$DGS	BEG_FUN, ??bf_two_chars,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 03H,		02H,	016H
$DGS	AUT_VAR, _p,		0FFFFH,	0FFFFH,	02H,	01H,	00H,	00H
$DGS	AUT_VAR, _q,		0FFFEH,	0FFFFH,	02H,	01H,	00H,	00H
$DGS	END_FUN, ??ef_two_chars,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 07H
$DGS	GLV_SYM, _r,		U,	U,	04H,	020H,	00H,	00H

	PUBLIC	_r
	PUBLIC	_two_chars

@@BITS	BSEG

@@CNST	CSEG	UNITP

@@R_INIT	CSEG	UNITP

@@INIT	DSEG	UNITP

@@DATA	DSEG	UNITP
_r:	DS	(2)

@@R_INIS	CSEG	UNITP

@@INIS	DSEG	SADDRP

@@DATS	DSEG	SADDRP

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     1
; line     3

@@CODE	CSEG
_two_chars:
$DGL	1,14
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
??bf_two_chars:
; line     6
$DGL	0,4
	mov	a,#028H	; 40 					;[INF] 2, 4
	mov	[hl+1],a	; p 				;[INF] 2, 8
; line     7
$DGL	0,5
	mov	a,#0FEH	; 254 					;[INF] 2, 4
	mov	[hl],a	; q 					;[INF] 1, 4
; line     8
$DGL	0,6
	mov	x,a						;[INF] 1, 2
	mov	a,[hl+1]	; p 				;[INF] 2, 8
	mulu	x						;[INF] 2,16
	xch	a,x						;[INF] 1, 2
	mov	x,a						;[INF] 1, 2
	rolc	a,1						;[INF] 1, 2
	subc	a,a						;[INF] 2, 4
	movw	bc,ax						;[INF] 1, 4
; line     9
$DGL	0,7
??ef_two_chars:
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
??ee_two_chars:
	END


; *** Code Information ***
;
; $FILE /tmp/rfc/t2.c
;
; $FUNC two_chars(3)
;	bc=(void)
;	CODE SIZE= 26 bytes, CLOCK_SIZE= 94 clocks, STACK_SIZE= 4 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
