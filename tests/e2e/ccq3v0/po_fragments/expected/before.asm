; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -a -no -ng -abefore.asm frag.c
; In-file   : frag.c
; Asm-file  : before.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$NODEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

	EXTRN	_ext
	PUBLIC	_flags
	PUBLIC	_tab
	PUBLIC	_out
	PUBLIC	_wtab
	PUBLIC	_big
	PUBLIC	_gp
	PUBLIC	_bits
	PUBLIC	_loops
	PUBLIC	_walk
	PUBLIC	_calls
	PUBLIC	_longs
	PUBLIC	_pick
	PUBLIC	_get
	PUBLIC	_put
	PUBLIC	_bump
	PUBLIC	_through
	PUBLIC	_setk

@@DATA	DSEG	UNITP
_flags:	DS	(1)
_tab:	DS	(8)
_out:	DS	(8)
	DS	(1)
_wtab:	DS	(8)
_big:	DS	(4)
_gp:	DS	(2)

; line     4
; line     4
; line     4
; line     5
; line     6
; line     7
; line     9
; line    12

@@CODE	CSEG
_bits:
	push	hl						;[INF] 1, 4
; line    13
	movw	hl,#00H	; 0 					;[INF] 3, 6
; line    14
	mov	a,!_flags					;[INF] 3, 8
	and	a,#04H	; 4 					;[INF] 2, 4
	cmp	a,#00H	; 0 					;[INF] 2, 4
	bz	$L0003						;[INF] 2, 6
; line    15
	movw	hl,#01H	; 1 					;[INF] 3, 6
L0003:
; line    16
	mov	a,!_flags					;[INF] 3, 8
	and	a,#080H	; 128 					;[INF] 2, 4
	cmp	a,#00H	; 0 					;[INF] 2, 4
	bnz	$L0005						;[INF] 2, 6
; line    17
	incw	hl						;[INF] 1, 4
	incw	hl						;[INF] 1, 4
L0005:
; line    18
	movw	ax,hl						;[INF] 1, 4
	movw	bc,ax						;[INF] 1, 4
; line    19
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    22
_loops:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
; line    25
	mov	a,#00H	; 0 					;[INF] 2, 4
	mov	[hl+3],a	; i 				;[INF] 2, 8
L0011:
	mov	a,[hl+3]	; i 				;[INF] 2, 8
	cmp	a,#08H	; 8 					;[INF] 2, 4
	bnc	$L0009						;[INF] 2, 6
; line    26
	mov	a,[hl+3]	; i 				;[INF] 2, 8
	mov	x,#00H	; 0 					;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	addw	ax,#_tab					;[INF] 3, 6
	movw	bc,ax						;[INF] 1, 4
	mov	a,[hl+3]	; i 				;[INF] 2, 8
	mov	x,#00H	; 0 					;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	addw	ax,#_out					;[INF] 3, 6
	push	bc						;[INF] 1, 4
	pop	de						;[INF] 1, 4
	movw	bc,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	push	bc						;[INF] 1, 4
	pop	de						;[INF] 1, 4
	mov	[de],a						;[INF] 1, 4
	mov	a,[hl+3]	; i 				;[INF] 2, 8
	inc	a						;[INF] 1, 2
	mov	[hl+3],a	; i 				;[INF] 2, 8
	br	$L0011						;[INF] 2, 6
L0009:
; line    27
	mov	a,#00H	; 0 					;[INF] 2, 4
	mov	[hl+1],a	; n 				;[INF] 2, 8
	mov	[hl+2],a	; n 				;[INF] 2, 8
L0014:
	mov	a,[hl+1]	; n 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+2]	; n 				;[INF] 2, 8
	cmpw	ax,#08H	; 8 					;[INF] 3, 6
	or1	CY,a.7						;[INF] 2, 4
	bnc	$L0012						;[INF] 2, 6
; line    28
	mov	a,[hl+1]	; n 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+2]	; n 				;[INF] 2, 8
	addw	ax,#_out					;[INF] 3, 6
	movw	de,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	add	a,#03H	; 3 					;[INF] 2, 4
	mov	[de],a						;[INF] 1, 4
	mov	a,[hl+1]	; n 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+2]	; n 				;[INF] 2, 8
	incw	ax						;[INF] 1, 4
	mov	[hl+2],a	; n 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl+1],a	; n 				;[INF] 2, 8
	br	$L0014						;[INF] 2, 6
L0012:
; line    29
	mov	a,#00H	; 0 					;[INF] 2, 4
	mov	[hl+3],a	; i 				;[INF] 2, 8
L0017:
	mov	a,[hl+3]	; i 				;[INF] 2, 8
	cmp	a,#04H	; 4 					;[INF] 2, 4
	bnc	$L0015						;[INF] 2, 6
; line    30
	mov	a,[hl+3]	; i 				;[INF] 2, 8
	mov	x,#00H	; 0 					;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	addw	ax,#_tab					;[INF] 3, 6
	movw	bc,ax						;[INF] 1, 4
	mov	a,[hl+3]	; i 				;[INF] 2, 8
	mov	x,#02H	; 2 					;[INF] 2, 4
	mulu	x						;[INF] 2,16
	addw	ax,#_wtab					;[INF] 3, 6
	push	bc						;[INF] 1, 4
	pop	de						;[INF] 1, 4
	movw	bc,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	mov	x,#00H	; 0 					;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	push	bc						;[INF] 1, 4
	pop	de						;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	[de],a						;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	incw	de						;[INF] 1, 4
	mov	[de],a						;[INF] 1, 4
	mov	a,[hl+3]	; i 				;[INF] 2, 8
	inc	a						;[INF] 1, 2
	mov	[hl+3],a	; i 				;[INF] 2, 8
	br	$L0017						;[INF] 2, 6
L0015:
; line    31
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    34
_walk:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
; line    35
	movw	ax,!_gp						;[INF] 3,10
	mov	[hl+3],a	; p 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl+2],a	; p 				;[INF] 2, 8
; line    36
	mov	a,#00H	; 0 					;[INF] 2, 4
	mov	[hl+1],a	; s 				;[INF] 2, 8
; line    37
	mov	a,[hl+2]	; p 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+3]	; p 				;[INF] 2, 8
	movw	de,ax						;[INF] 1, 4
	mov	a,#01H	; 1 					;[INF] 2, 4
	mov	[de],a						;[INF] 1, 4
; line    38
	mov	a,[hl+2]	; p 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+3]	; p 				;[INF] 2, 8
	movw	de,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	mov	[hl+1],a	; s 				;[INF] 2, 8
; line    39
	mov	a,[hl+2]	; p 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+3]	; p 				;[INF] 2, 8
	incw	ax						;[INF] 1, 4
	movw	de,ax						;[INF] 1, 4
	mov	a,[hl+1]	; s 				;[INF] 2, 8
	mov	[de],a						;[INF] 1, 4
; line    40
	mov	a,[hl+2]	; p 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+3]	; p 				;[INF] 2, 8
	incw	ax						;[INF] 1, 4
	movw	de,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	add	a,[hl+1]	; s 				;[INF] 2, 8
	mov	x,#00H	; 0 					;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	movw	bc,ax						;[INF] 1, 4
; line    41
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    44
_calls:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
; line    45
	mov	a,[hl+2]	; a 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+3]	; a 				;[INF] 2, 8
	call	!_ext						;[INF] 3, 7
	movw	ax,bc						;[INF] 1, 4
	mov	[hl+1],a	; b 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	mov	[hl],a	; b 					;[INF] 1, 4
; line    46
	mov	a,[hl]	; b 					;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	mov	a,[hl+1]	; b 				;[INF] 2, 8
	call	!_ext						;[INF] 3, 7
	movw	ax,bc						;[INF] 1, 4
	xch	a,x						;[INF] 1, 2
	add	a,[hl+2]	; a 				;[INF] 2, 8
	xch	a,x						;[INF] 1, 2
	addc	a,[hl+3]	; a 				;[INF] 2, 8
	movw	bc,ax						;[INF] 1, 4
; line    47
	pop	ax						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    50
_longs:
; line    51
	movw	ax,!_big+2					;[INF] 3,10
	cmpw	ax,#01H	; 1 					;[INF] 3, 6
	or1	CY,a.7						;[INF] 2, 4
	bnz	$L0026						;[INF] 2, 6
	movw	ax,!_big					;[INF] 3,10
	cmpw	ax,#086A0H	; -31072 			;[INF] 3, 6
L0026:
	bnc	$L0024						;[INF] 2, 6
; line    52
	movw	bc,#01H	; 1 					;[INF] 3, 6
	br	$L0023						;[INF] 2, 6
L0024:
; line    53
	movw	ax,!_big+2					;[INF] 3,10
	cmpw	ax,#01234H	; 4660 				;[INF] 3, 6
	bnz	$L0029						;[INF] 2, 6
	movw	ax,!_big					;[INF] 3,10
	cmpw	ax,#05678H	; 22136 			;[INF] 3, 6
L0029:
	bnz	$L0027						;[INF] 2, 6
; line    54
	movw	bc,#02H	; 2 					;[INF] 3, 6
	br	$L0023						;[INF] 2, 6
L0027:
; line    55
	movw	bc,#03H	; 3 					;[INF] 3, 6
L0023:
; line    56
	ret							;[INF] 1, 6
; line    59
_pick:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
; line    60
	mov	a,[hl]	; c 					;[INF] 1, 4
	cmp	a,#079H	; 121 					;[INF] 2, 4
	bz	$L0034						;[INF] 2, 6
	mov	a,[hl]	; c 					;[INF] 1, 4
	cmp	a,#078H	; 120 					;[INF] 2, 4
	bnz	$L0035						;[INF] 2, 6
; line    61
; line    62
	movw	bc,#01H	; 1 					;[INF] 3, 6
	br	$L0032						;[INF] 2, 6
; line    63
L0034:
; line    64
	movw	bc,#02H	; 2 					;[INF] 3, 6
	br	$L0032						;[INF] 2, 6
; line    65
L0035:
; line    66
	movw	bc,#00H	; 0 					;[INF] 3, 6
; line    67
L0032:
; line    68
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    71
_get:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
; line    72
	mov	a,[hl]	; i 					;[INF] 1, 4
	mov	x,#00H	; 0 					;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	addw	ax,#_tab					;[INF] 3, 6
	movw	de,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	mov	x,#00H	; 0 					;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	movw	bc,ax						;[INF] 1, 4
; line    73
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    76
_put:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
; line    77
	mov	a,[hl]	; i 					;[INF] 1, 4
	mov	x,#00H	; 0 					;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	addw	ax,#_out					;[INF] 3, 6
	movw	de,ax						;[INF] 1, 4
	mov	a,[hl+6]	; v 				;[INF] 2, 8
	mov	[de],a						;[INF] 1, 4
; line    78
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    81
_bump:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
; line    82
	mov	a,[hl]	; i 					;[INF] 1, 4
	mov	x,#00H	; 0 					;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	addw	ax,#_tab					;[INF] 3, 6
	movw	de,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	add	a,#05H	; 5 					;[INF] 2, 4
	mov	[de],a						;[INF] 1, 4
; line    83
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    86
_through:
	push	hl						;[INF] 1, 4
	push	ax						;[INF] 1, 4
	movw	ax,sp						;[INF] 2, 8
	movw	hl,ax						;[INF] 1, 4
; line    87
	mov	a,[hl]	; i 					;[INF] 1, 4
	mov	x,#00H	; 0 					;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	xch	a,x						;[INF] 1, 2
	add	a,!_gp						;[INF] 3, 8
	xch	a,x						;[INF] 1, 2
	addc	a,!_gp+1					;[INF] 3, 8
	movw	de,ax						;[INF] 1, 4
	mov	a,[de]						;[INF] 1, 4
	mov	x,#00H	; 0 					;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	movw	bc,ax						;[INF] 1, 4
; line    88
	pop	ax						;[INF] 1, 4
	pop	hl						;[INF] 1, 4
	ret							;[INF] 1, 6
; line    91
_setk:
; line    92
	mov	a,#03H	; 3 					;[INF] 2, 4
	mov	!_flags,a					;[INF] 3, 8
; line    93
	mov	a,#03H	; 3 					;[INF] 2, 4
	mov	!_tab+1,a					;[INF] 3, 8
; line    94
	mov	a,#04H	; 4 					;[INF] 2, 4
	mov	!_out+2,a					;[INF] 3, 8
; line    95
	movw	ax,#01H	; 1 					;[INF] 3, 6
	movw	!_big,ax					;[INF] 3,10
	movw	!_big+2,ax					;[INF] 3,10
; line    96
	ret							;[INF] 1, 6
	END


; *** Code Information ***
;
; $FILE @W@/frag.c
;
; $FUNC bits(12)
;	bc=(void)
;	CODE SIZE= 31 bytes, CLOCK_SIZE= 86 clocks, STACK_SIZE= 2 bytes
;
; $FUNC loops(22)
;	void=(void)
;	CODE SIZE= 144 bytes, CLOCK_SIZE= 466 clocks, STACK_SIZE= 8 bytes
;
; $FUNC walk(34)
;	bc=(void)
;	CODE SIZE= 64 bytes, CLOCK_SIZE= 232 clocks, STACK_SIZE= 6 bytes
;
; $FUNC calls(44)
;	bc=(int a:ax)
;	CODE SIZE= 38 bytes, CLOCK_SIZE= 134 clocks, STACK_SIZE= 8 bytes
;
; $CALL ext(45)
;	bc=(int:ax)
;
; $CALL ext(46)
;	bc=(int:ax)
;
; $FUNC longs(50)
;	bc=(void)
;	CODE SIZE= 48 bytes, CLOCK_SIZE= 128 clocks, STACK_SIZE= 0 bytes
;
; $FUNC pick(59)
;	bc=(char c:x)
;	CODE SIZE= 31 bytes, CLOCK_SIZE= 92 clocks, STACK_SIZE= 4 bytes
;
; $FUNC get(71)
;	bc=(unsigned char i:x)
;	CODE SIZE= 21 bytes, CLOCK_SIZE= 68 clocks, STACK_SIZE= 4 bytes
;
; $FUNC put(76)
;	void=(unsigned char i:x, unsigned char v:[sp+2])
;	CODE SIZE= 19 bytes, CLOCK_SIZE= 66 clocks, STACK_SIZE= 4 bytes
;
; $FUNC bump(81)
;	void=(unsigned char i:x)
;	CODE SIZE= 20 bytes, CLOCK_SIZE= 66 clocks, STACK_SIZE= 4 bytes
;
; $FUNC through(86)
;	bc=(unsigned char i:x)
;	CODE SIZE= 26 bytes, CLOCK_SIZE= 82 clocks, STACK_SIZE= 4 bytes
;
; $FUNC setk(91)
;	void=(void)
;	CODE SIZE= 25 bytes, CLOCK_SIZE= 68 clocks, STACK_SIZE= 0 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
