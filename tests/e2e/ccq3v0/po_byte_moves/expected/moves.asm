; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -a -ng moves.c
; In-file   : moves.c
; Asm-file  : moves.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$NODEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

	PUBLIC	_g
	PUBLIC	_h
	PUBLIC	_ll
	PUBLIC	_copies
	PUBLIC	_r
	PUBLIC	_words
	PUBLIC	_stores

@@DATA	DSEG	UNITP
_g:	DS	(1)
_h:	DS	(1)
_ll:	DS	(4)
_r:	DS	(2)

; line     2
; line     2
; line     3
; line     6

@@CODE	CSEG
_copies:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
; line     7
	mov	a,[hl+6]	; v 				;[INF] 2, 8
	movw	de,#_g						;[INF] 3, 6
	mov	[de],a						;[INF] 1, 4
; line     8
	or	a,#020H	; 32 					;[INF] 2, 4
	mov	[de],a						;[INF] 1, 4
; line     9
	mov	a,[de]						;[INF] 1, 4
	mov	!_h,a						;[INF] 3, 8
; line    10
	mov	a,[hl]	; p 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; p 				;[INF] 2, 8
	movw	de,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	or	a,#04H	; 4 					;[INF] 2, 4
	mov	[de],a						;[INF] 1, 4
; line    11
	mov	a,[hl+6]	; v 				;[INF] 2, 8
	cmp	a,#09H	; 9 					;[INF] 2, 4
	bz	$L0003						;[INF] 2, 6
	mov	!_h,a						;[INF] 3, 8
L0003:
; line    12
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    14
; line    17
_words:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
; line    18
	mov	a,[hl+6]	; b 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+7]	; b 				;[INF] 2, 8
	cmpw	ax,#064H	; 100 				;[INF] 3, 6
	or1	CY,a.7						;[INF] 2, 4
	bnc	$L0007						;[INF] 2, 6
	movw	!_r,ax						;[INF] 3,10
L0007:
; line    19
	mov	a,[hl+7]	; b 				;[INF] 2, 8
	cmp	a,[hl+1]	; a 				;[INF] 2, 8
	bnz	$L0011						;[INF] 2, 6
	mov	a,[hl+6]	; b 				;[INF] 2, 8
	cmp	a,[hl]	; a 					;[INF] 1, 4
L0011:
	bnz	$L0009						;[INF] 2, 6
	mov	a,[hl+6]	; b 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+7]	; b 				;[INF] 2, 8
	movw	!_r,ax						;[INF] 3,10
L0009:
; line    20
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    23
_stores:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
; line    25
	movw	ax,#03344H	; 13124 			;[INF] 3, 6
	mov	[hl+1],a	; l 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl],a	; l 					;[INF] 1, 4
	movw	ax,#01122H	; 4386 				;[INF] 3, 6
	mov	[hl+3],a	; l 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl+2],a	; l 				;[INF] 2, 8
; line    26
	xch	a,x						;[INF] 1, 2
	movw	bc,ax						;[INF] 1, 4
	mov	a,[hl]	; l 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; l 				;[INF] 2, 8
	movw	!_ll,ax						;[INF] 3,10
	xchw	ax,bc						;[INF] 1, 4
	movw	!_ll+2,ax					;[INF] 3,10
; line    27
	mov	a,[hl+4]	; u 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+5]	; u 				;[INF] 2, 8
	mov	[hl+1],a	; l 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl],a	; l 					;[INF] 1, 4
	movw	ax,#00H	; 0 					;[INF] 3, 6
	mov	[hl+3],a	; l 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl+2],a	; l 				;[INF] 2, 8
; line    28
	xch	a,x						;[INF] 1, 2
	movw	bc,ax						;[INF] 1, 4
	mov	a,[hl]	; l 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; l 				;[INF] 2, 8
	movw	!_ll,ax						;[INF] 3,10
	xchw	ax,bc						;[INF] 1, 4
	movw	!_ll+2,ax					;[INF] 3,10
; line    29
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
	END


; *** Code Information ***
;
; $FILE @W@/moves.c
;
; $FUNC copies(6)
;	void=(pointer p:ax, unsigned char v:[sp+2])
;	CODE SIZE= 39 bytes, CLOCK_SIZE= 128 clocks, STACK_SIZE= 4 bytes
;
; $FUNC words(17)
;	void=(int a:ax, int b:[sp+2])
;	CODE SIZE= 42 bytes, CLOCK_SIZE= 146 clocks, STACK_SIZE= 4 bytes
;
; $FUNC stores(23)
;	void=(unsigned int u:ax)
;	CODE SIZE= 70 bytes, CLOCK_SIZE= 238 clocks, STACK_SIZE= 8 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
