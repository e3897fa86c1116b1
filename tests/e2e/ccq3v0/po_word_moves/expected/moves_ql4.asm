; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -ng -qcjl4vwh -amoves_ql4.asm -omoves_ql4.rel moves.c
; In-file   : moves.c
; Asm-file  : moves_ql4.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$NODEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

	EXTRN	_@cprep
	EXTRN	@@dellab
	EXTRN	@@delsab
	EXTRN	@@clrbc0
	EXTRN	_@cdisp
	EXTRN	@@maxde
	PUBLIC	_gi
	PUBLIC	_gj
	PUBLIC	_gl
	PUBLIC	_gm
	PUBLIC	_gc
	PUBLIC	_gp
	PUBLIC	_flags
	PUBLIC	_sum
	PUBLIC	_copies
	PUBLIC	_walk
	PUBLIC	_bits

@@DATA	DSEG	UNITP
_gi:	DS	(2)
_gj:	DS	(2)
_gl:	DS	(4)
_gm:	DS	(4)
_gc:	DS	(1)
	DS	(1)
_gp:	DS	(2)
_flags:	DS	(2)

; line     1
; line     1
; line     2
; line     2
; line     3
; line     4
; line     5
; line     8

@@CODE	CSEG
_sum:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,#02H	; 2 					;[INF] 3, 6
	callt	[_@cprep]					;[INF] 1, 6
; line    10
	mov	a,[hl+8]	; b 				;[INF] 2, 8
	add	a,[hl+2]	; a 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+9]	; b 				;[INF] 2, 8
	addc	a,[hl+3]	; a 				;[INF] 2, 8
	mov	[hl+1],a	; t 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl],a	; t 					;[INF] 1, 4
; line    11
	xch	a,x						;[INF] 1, 2
	movw	bc,ax						;[INF] 1, 4
; line    12
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    15
_copies:
	push	hl						;[INF] 1, 4
	movw	ax,#08H	; 8 					;[INF] 3, 6
	callt	[_@cprep]					;[INF] 1, 6
; line    19
	movw	ax,!_gi						;[INF] 3,10
	mov	[hl+7],a	; a 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl+6],a	; a 				;[INF] 2, 8
; line    20
	xch	a,x						;[INF] 1, 2
	movw	!_gj,ax						;[INF] 3,10
; line    21
	mov	a,!_gc						;[INF] 3, 8
	mov	[hl+1],a	; c 				;[INF] 2, 8
; line    22
	mov	!_gc,a						;[INF] 3, 8
; line    23
	movw	de,#_gl						;[INF] 3, 6
	callt	[@@dellab]					;[INF] 1, 6
	mov	[hl+3],a	; l 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl+2],a	; l 				;[INF] 2, 8
	xchw	ax,bc						;[INF] 1, 4
	mov	[hl+5],a	; l 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl+4],a	; l 				;[INF] 2, 8
; line    24
	xch	a,x						;[INF] 1, 2
	movw	bc,ax						;[INF] 1, 4
	mov	a,[hl+2]	; l 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+3]	; l 				;[INF] 2, 8
	movw	de,#_gm						;[INF] 3, 6
	callt	[@@delsab]					;[INF] 1, 6
; line    25
	movw	ax,#05678H	; 22136 			;[INF] 3, 6
	movw	bc,#01234H	; 4660 				;[INF] 3, 6
	movw	de,#_gl						;[INF] 3, 6
	callt	[@@delsab]					;[INF] 1, 6
; line    26
	movw	ax,#05H	; 5 					;[INF] 3, 6
	callt	[@@clrbc0]					;[INF] 1, 6
	movw	de,#_gm						;[INF] 3, 6
	callt	[@@delsab]					;[INF] 1, 6
; line    27
	movw	ax,#0AH	; 10 					;[INF] 3, 6
	movw	!_gi,ax						;[INF] 3,10
; line    28
	incw	ax						;[INF] 1, 4
	movw	!_gj,ax						;[INF] 3,10
; line    29
	push	ax						;[INF] 1, 4
	movw	ax,!_gi						;[INF] 3,10
	call	!_sum						;[INF] 3, 7
	pop	ax						;[INF] 1, 4
	movw	ax,bc						;[INF] 1, 4
	movw	!_gi,ax						;[INF] 3,10
; line    30
	movw	ax,#08H	; 8 					;[INF] 3, 6
	callt	[_@cdisp]					;[INF] 1, 6
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    33
_walk:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,#04H	; 4 					;[INF] 3, 6
	callt	[_@cprep]					;[INF] 1, 6
; line    36
	mov	a,[hl+4]	; p 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+5]	; p 				;[INF] 2, 8
	mov	[hl+3],a	; q 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl+2],a	; q 				;[INF] 2, 8
; line    37
	xch	a,x						;[INF] 1, 2
	incw	ax						;[INF] 1, 4
	incw	ax						;[INF] 1, 4
	mov	[hl+3],a	; q 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl+2],a	; q 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	decw	ax						;[INF] 1, 4
	decw	ax						;[INF] 1, 4
	movw	de,ax						;[INF] 1, 4
	callt	[@@maxde]					;[INF] 1, 6
	mov	[hl+1],a	; s 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl],a	; s 					;[INF] 1, 4
; line    38
	mov	a,[hl+2]	; q 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+3]	; q 				;[INF] 2, 8
	incw	ax						;[INF] 1, 4
	incw	ax						;[INF] 1, 4
	mov	[hl+3],a	; q 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl+2],a	; q 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	decw	ax						;[INF] 1, 4
	decw	ax						;[INF] 1, 4
	movw	bc,ax						;[INF] 1, 4
	mov	a,[hl]	; s 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; s 				;[INF] 2, 8
	push	bc						;[INF] 1, 4
	pop	de						;[INF] 1, 4
	movw	bc,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	add	a,c						;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	incw	de						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	addc	a,b						;[INF] 2, 4
	mov	[hl+1],a	; s 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl],a	; s 					;[INF] 1, 4
; line    39
	mov	a,[hl+2]	; q 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+3]	; q 				;[INF] 2, 8
	movw	!_gp,ax						;[INF] 3,10
; line    40
	mov	a,[hl]	; s 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; s 				;[INF] 2, 8
	movw	bc,ax						;[INF] 1, 4
; line    41
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    44
_bits:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
; line    45
	mov	a,[hl]	; f 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; f 				;[INF] 2, 8
	movw	de,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	or	a,#04H	; 4 					;[INF] 2, 4
	mov	[de],a						;[INF] 1, 4
; line    46
	mov	a,[hl]	; f 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; f 				;[INF] 2, 8
	movw	de,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	and	a,#0FEH	; 254 					;[INF] 2, 4
	mov	[de],a						;[INF] 1, 4
; line    47
	mov	a,[hl]	; f 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; f 				;[INF] 2, 8
	incw	ax						;[INF] 1, 4
	movw	de,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	xor	a,#080H	; 128 					;[INF] 2, 4
	mov	[de],a						;[INF] 1, 4
; line    48
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
	END


; *** Code Information ***
;
; $FILE @W@/moves.c
;
; $FUNC sum(8)
;	bc=(int a:ax, int b:[sp+2])
;	CODE SIZE= 25 bytes, CLOCK_SIZE= 92 clocks, STACK_SIZE= 8 bytes
;
; $FUNC copies(15)
;	void=(void)
;	CODE SIZE= 97 bytes, CLOCK_SIZE= 307 clocks, STACK_SIZE= 14 bytes
;
; $CALL sum(29)
;	bc=(int:ax, int:[sp+2])
;
; $FUNC walk(33)
;	bc=(pointer p:ax)
;	CODE SIZE= 86 bytes, CLOCK_SIZE= 306 clocks, STACK_SIZE= 10 bytes
;
; $FUNC bits(44)
;	void=(pointer f:ax)
;	CODE SIZE= 36 bytes, CLOCK_SIZE= 128 clocks, STACK_SIZE= 4 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
