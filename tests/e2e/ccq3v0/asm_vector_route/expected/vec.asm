; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -a -ng vec.c
; In-file   : vec.c
; Asm-file  : vec.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$NODEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

	PUBLIC	_tack
	PUBLIC	_tock
	PUBLIC	_tick
	PUBLIC	_hits
	PUBLIC	_main
	PUBLIC	_@vect04
	PUBLIC	_@vect06
	PUBLIC	_@vect08

@@DATA	DSEG	UNITP
_hits:	DS	(2)

; line     4
; line     5

@@CODE	CSEG
_tick:
	push	ax						;[INF] 1, 4
	movw	ax,#01H	; 1 					;[INF] 3, 6
	movw	!_hits,ax					;[INF] 3,10
; line     5
	pop	ax						;[INF] 1, 4
	reti							;[INF] 1, 6
; line     6
_tock:
	sel	rb2						;[INF] 2, 4
	movw	ax,#02H	; 2 					;[INF] 3, 6
	movw	!_hits,ax					;[INF] 3,10
; line     6
	reti							;[INF] 1, 6
; line     7
_tack:
	push	ax						;[INF] 1, 4
	movw	ax,#02H	; 2 					;[INF] 3, 6
	movw	!_hits,ax					;[INF] 3,10
; line     7
	pop	ax						;[INF] 1, 4
	reti							;[INF] 1, 6
; line     8
_main:
	movw	ax,#03H	; 3 					;[INF] 3, 6
	movw	!_hits,ax					;[INF] 3,10
; line     8
	ret							;[INF] 1, 6

@@VECT04	CSEG	AT    0004H
_@vect04:
	DW	_tack
_@vect06:
	DW	_tick
_@vect08:
	DW	_tock
	END


; *** Code Information ***
;
; $FILE @W@/vec.c
;
; $FUNC tick(5)
;	void=(void)
;	CODE SIZE= 9 bytes, CLOCK_SIZE= 30 clocks, STACK_SIZE= 2 bytes
;
; $FUNC tock(6)
;	void=(void)
;	CODE SIZE= 9 bytes, CLOCK_SIZE= 26 clocks, STACK_SIZE= 0 bytes
;
; $FUNC tack(7)
;	void=(void)
;	CODE SIZE= 9 bytes, CLOCK_SIZE= 30 clocks, STACK_SIZE= 2 bytes
;
; $FUNC main(8)
;	void=(void)
;	CODE SIZE= 7 bytes, CLOCK_SIZE= 22 clocks, STACK_SIZE= 0 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
