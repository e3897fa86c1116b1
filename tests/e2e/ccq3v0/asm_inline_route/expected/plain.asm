; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -ng -oplain.rel inline.c
; In-file   : inline.c
; Asm-file  : plain.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$NODEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 02H, 020H, 00H

	PUBLIC	_x
	PUBLIC	_y
	PUBLIC	_z
	PUBLIC	_main

@@DATA	DSEG	UNITP
_x:	DS	(1)
_y:	DS	(1)
_z:	DS	(1)
	DS	(1)

; line     2
; line     2
; line     2
; line     5

@@CODE	CSEG
_main:
; line     6
	mov	a,#011H	; 17 					;[INF] 2, 4
	mov	!_x,a						;[INF] 3, 8
; line     7

	mov	a,#5AH
	mov	!_y,a
; line    11
	mov	a,#0A5H
	mov	!_z,a
; line    12
	movw	de,#_x						;[INF] 3, 6
	mov	a,[de]						;[INF] 1, 4
	inc	a						;[INF] 1, 2
	mov	[de],a						;[INF] 1, 4
; line    13
	ret							;[INF] 1, 6
	END


; *** Code Information ***
;
; $FILE @W@/inline.c
;
; $FUNC main(5)
;	void=(void)
;	CODE SIZE= 12 bytes, CLOCK_SIZE= 34 clocks, STACK_SIZE= 0 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
