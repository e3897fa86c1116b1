; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -ng after_code.c
; In-file   : after_code.c
; Asm-file  : after_code.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$NODEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 02H, 020H, 00H

	PUBLIC	_a
	PUBLIC	_b
	PUBLIC	_c
	PUBLIC	_main

@@R_INIT	CSEG	UNITP
	DW	01H	; 1

@@INIT	DSEG	UNITP
_a:	DS	(2)

@@DATA	DSEG	UNITP
_b:	DS	(2)

DATA2	DSEG	UNITP
_c:	DS	(2)

; line     1 : int a = 1;
; line     2 : int b;
; line     3 : #pragma section @@DATA DATA2
; line     4 : int c;
; line     5 : void main(void) { c = 3; }

@@CODE	CSEG
_main:
	movw	ax,#03H	; 3 					;[INF] 3, 6
	movw	!_c,ax						;[INF] 3,10
	ret							;[INF] 1, 6
	END


; *** Code Information ***
;
; $FILE @W@/after_code.c
;
; $FUNC main(5)
;	void=(void)
;	CODE SIZE= 7 bytes, CLOCK_SIZE= 22 clocks, STACK_SIZE= 0 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
