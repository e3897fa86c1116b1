; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -a -ng sections.c
; In-file   : sections.c
; Asm-file  : sections.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$NODEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

	PUBLIC	_a
	PUBLIC	_b
	PUBLIC	_c
	PUBLIC	_main

MYCONST	CSEG	AT 2000H
_c:	DW	05H	; 5
	DW	06H	; 6

MYRINIT	CSEG	UNITP
	DW	02H	; 2

MYINIT	DSEG	UNITP
_b:	DS	(2)

MYDATA	DSEG	UNITP
_a:	DS	(2)

; line     5
; line     6
; line     7
; line     8

@@CODE	CSEG
_main:
	movw	ax,#01H	; 1 					;[INF] 3, 6
	movw	!_a,ax						;[INF] 3,10
; line     8
	ret							;[INF] 1, 6
	END


; *** Code Information ***
;
; $FILE @W@/sections.c
;
; $FUNC main(8)
;	void=(void)
;	CODE SIZE= 7 bytes, CLOCK_SIZE= 22 clocks, STACK_SIZE= 0 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
