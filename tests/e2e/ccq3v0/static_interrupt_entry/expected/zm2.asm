; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -sm16 -zm2 -a -no -ng zm2.c
; In-file   : zm2.c
; Asm-file  : zm2.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$NODEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 02H, 020A0H, 00H

	EXTRN	_@NRAT00
	EXTRN	@@iumul
	EXTRN	_@NRAT02
	EXTRN	_@NRAT04
	EXTRN	_@NRAT06
	EXTRN	_@KREG13
	EXTRN	_@KREG14
	PUBLIC	_isr_saver_temp
	PUBLIC	_isr_temp
	PUBLIC	_isr_leaf
	PUBLIC	_isr_savern
	PUBLIC	_isr_saver
	PUBLIC	_isr_bank
	PUBLIC	_isr_none
	PUBLIC	_n
	PUBLIC	_out
	PUBLIC	_leaf
	PUBLIC	_@vect04
	PUBLIC	_@vect06
	PUBLIC	_@vect08
	PUBLIC	_@vect0a
	PUBLIC	_@vect0c
	PUBLIC	_@vect0e
	PUBLIC	_@vect10

@@DATA	DSEG	UNITP
_n:	DS	(2)
_out:	DS	(2)

; line    11
; line    11
; line    14

@@CODE	CSEG
_leaf:
	movw	_@NRAT00,ax	; v 				;[INF] 2, 6
; line    15
	movw	ax,_@NRAT00	; v 				;[INF] 2, 6
	movw	bc,#03H	; 3 					;[INF] 3, 6
	call	!@@iumul					;[INF] 3, 7
	movw	hl,ax						;[INF] 1, 4
; line    16
	addw	ax,#07H	; 7 					;[INF] 3, 6
; line    17
	ret							;[INF] 1, 6
; line    19
_isr_none:
	push	ax						;[INF] 1, 4
	push	bc						;[INF] 1, 4
	push	hl						;[INF] 1, 4
	movw	ax,_@NRAT00					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT02					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT04					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT06					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,!_n						;[INF] 3,10
	call	!_leaf						;[INF] 3, 7
	movw	!_out,ax					;[INF] 3,10
; line    19
	pop	ax						;[INF] 1, 4
	movw	_@NRAT06,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT04,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT02,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT00,ax					;[INF] 2, 6
	pop	hl						;[INF] 1, 4
	pop	bc						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	reti							;[INF] 1, 6
; line    20
_isr_bank:
	sel	rb2						;[INF] 2, 4
	movw	ax,_@NRAT00					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT02					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT04					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT06					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,!_n						;[INF] 3,10
	call	!_leaf						;[INF] 3, 7
	movw	!_out,ax					;[INF] 3,10
; line    20
	pop	ax						;[INF] 1, 4
	movw	_@NRAT06,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT04,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT02,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT00,ax					;[INF] 2, 6
	reti							;[INF] 1, 6
; line    22
_isr_saver:
	push	ax						;[INF] 1, 4
	push	bc						;[INF] 1, 4
	push	de						;[INF] 1, 4
	push	hl						;[INF] 1, 4
; line    23
	movw	ax,!_n						;[INF] 3,10
	incw	ax						;[INF] 1, 4
	movw	de,ax						;[INF] 1, 4
; line    24
	call	!_leaf						;[INF] 3, 7
	xch	a,x						;[INF] 1, 2
	add	a,e						;[INF] 2, 4
	xch	a,x						;[INF] 1, 2
	addc	a,d						;[INF] 2, 4
	movw	!_out,ax					;[INF] 3,10
; line    25
	pop	hl						;[INF] 1, 4
	pop	de						;[INF] 1, 4
	pop	bc						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	reti							;[INF] 1, 6
; line    26
_isr_savern:
	push	ax						;[INF] 1, 4
	push	bc						;[INF] 1, 4
	push	hl						;[INF] 1, 4
	movw	ax,_@NRAT00					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT02					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT04					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT06					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,!_n						;[INF] 3,10
	call	!_leaf						;[INF] 3, 7
	movw	!_out,ax					;[INF] 3,10
; line    26
	pop	ax						;[INF] 1, 4
	movw	_@NRAT06,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT04,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT02,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT00,ax					;[INF] 2, 6
	pop	hl						;[INF] 1, 4
	pop	bc						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	reti							;[INF] 1, 6
; line    27
_isr_leaf:
	push	ax						;[INF] 1, 4
	push	bc						;[INF] 1, 4
	push	hl						;[INF] 1, 4
	movw	ax,_@NRAT00					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT02					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT04					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT06					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	mov	a,_@KREG13					;[INF] 2, 4
	push	ax						;[INF] 1, 4
	movw	ax,_@KREG14					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,!_n						;[INF] 3,10
	call	!_leaf						;[INF] 3, 7
	movw	!_out,ax					;[INF] 3,10
; line    27
	pop	ax						;[INF] 1, 4
	movw	_@KREG14,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	mov	_@KREG13,a					;[INF] 2, 4
	pop	ax						;[INF] 1, 4
	movw	_@NRAT06,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT04,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT02,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT00,ax					;[INF] 2, 6
	pop	hl						;[INF] 1, 4
	pop	bc						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	reti							;[INF] 1, 6
; line    29
_isr_temp:
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT00					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT02					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT04					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT06					;[INF] 2, 6
	push	ax						;[INF] 1, 4
; line    31
	movw	ax,!_n						;[INF] 3,10
	incw	ax						;[INF] 1, 4
	movw	_@NRAT00,ax	; t 				;[INF] 2, 6
; line    32
	movw	!_out,ax					;[INF] 3,10
; line    33
	pop	ax						;[INF] 1, 4
	movw	_@NRAT06,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT04,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT02,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT00,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	reti							;[INF] 1, 6
; line    35
_isr_saver_temp:
	push	ax						;[INF] 1, 4
	push	bc						;[INF] 1, 4
	push	hl						;[INF] 1, 4
	movw	ax,_@NRAT00					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT02					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT04					;[INF] 2, 6
	push	ax						;[INF] 1, 4
	movw	ax,_@NRAT06					;[INF] 2, 6
	push	ax						;[INF] 1, 4
; line    37
	movw	ax,!_n						;[INF] 3,10
	call	!_leaf						;[INF] 3, 7
	movw	_@NRAT00,ax	; t 				;[INF] 2, 6
; line    38
	incw	ax						;[INF] 1, 4
	movw	!_out,ax					;[INF] 3,10
; line    39
	pop	ax						;[INF] 1, 4
	movw	_@NRAT06,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT04,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT02,ax					;[INF] 2, 6
	pop	ax						;[INF] 1, 4
	movw	_@NRAT00,ax					;[INF] 2, 6
	pop	hl						;[INF] 1, 4
	pop	bc						;[INF] 1, 4
	pop	ax						;[INF] 1, 4
	reti							;[INF] 1, 6

@@VECT04	CSEG	AT    0004H
_@vect04:
	DW	_isr_none
_@vect06:
	DW	_isr_bank
_@vect08:
	DW	_isr_saver
_@vect0a:
	DW	_isr_saver_temp
_@vect0c:
	DW	_isr_leaf
_@vect0e:
	DW	_isr_temp
_@vect10:
	DW	_isr_savern
	END


; *** Code Information ***
;
; $FILE @W@/zm2.c
;
; $FUNC leaf(14)
;	ax=(int v:ax)
;	CODE SIZE= 15 bytes, CLOCK_SIZE= 41 clocks, STACK_SIZE= 2 bytes
;
; $FUNC isr_none(19)
;	void=(void)
;	CODE SIZE= 40 bytes, CLOCK_SIZE= 137 clocks, STACK_SIZE= 16 bytes
;
; $CALL leaf(19)
;	ax=(int:ax)
;
; $FUNC isr_bank(20)
;	void=(void)
;	CODE SIZE= 36 bytes, CLOCK_SIZE= 117 clocks, STACK_SIZE= 10 bytes
;
; $CALL leaf(20)
;	ax=(int:ax)
;
; $FUNC isr_saver(22)
;	void=(void)
;	CODE SIZE= 26 bytes, CLOCK_SIZE= 85 clocks, STACK_SIZE= 10 bytes
;
; $CALL leaf(24)
;	ax=(int:ax)
;
; $FUNC isr_savern(26)
;	void=(void)
;	CODE SIZE= 40 bytes, CLOCK_SIZE= 137 clocks, STACK_SIZE= 16 bytes
;
; $CALL leaf(26)
;	ax=(int:ax)
;
; $FUNC isr_leaf(27)
;	void=(void)
;	CODE SIZE= 52 bytes, CLOCK_SIZE= 173 clocks, STACK_SIZE= 20 bytes
;
; $CALL leaf(27)
;	ax=(int:ax)
;
; $FUNC isr_temp(29)
;	void=(void)
;	CODE SIZE= 36 bytes, CLOCK_SIZE= 124 clocks, STACK_SIZE= 10 bytes
;
; $FUNC isr_saver_temp(35)
;	void=(void)
;	CODE SIZE= 43 bytes, CLOCK_SIZE= 147 clocks, STACK_SIZE= 16 bytes
;
; $CALL leaf(37)
;	ax=(int:ax)

; Target chip : Q3V0A12
; Device file : V1.00 
