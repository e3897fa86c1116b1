; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -ng -no -salines.asm data.c
; In-file   : data.c
; Asm-file  : lines.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$NODEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

	PUBLIC	_counter
	PUBLIC	_name
	PUBLIC	_big
	PUBLIC	_flag
	PUBLIC	_table
	PUBLIC	_msg
	PUBLIC	_names
	PUBLIC	_cursor
	PUBLIC	_zero
	PUBLIC	_odd1
	PUBLIC	_after_odd
	PUBLIC	_fast
	PUBLIC	_fast_c
	PUBLIC	_fast_i
	PUBLIC	_flag1
	PUBLIC	_flag2
	PUBLIC	_mapped
	PUBLIC	_port
	PUBLIC	_ramp
	PUBLIC	_lz
	PUBLIC	_main
_mapped	EQU	0FE30H
_port	EQU	0F123H

@@BITS	BSEG
_flag1	DBIT
_flag2	DBIT

@@CNST	CSEG	UNITP
_table:	DW	01H	; 1
	DW	02H	; 2
	DW	03H	; 3
_msg:	DB	'it''s a "quoted" text'
	DB	0AH	; 10
	DB	09H	; 9
	DB	'that runs on far beyond one line of the assembler source wid'
	DB	'th'
	DB	00H	; 0
L0001:	DB	'one'
	DB	00H	; 0
L0002:	DB	'two'
	DB	00H	; 0
	DB	(1)
_names:	DW	L0001
	DW	L0002
L0003:	DB	'three'
	DB	00H	; 0
_ramp:	DB	01H	; 1
	DB	02H	; 2
	DB	03H	; 3
	DB	04H	; 4
	DB	05H	; 5
	DB	(1)

@@R_INIT	CSEG	UNITP
	DW	01234H	; 4660
	DB	'abc'
	DB	00H	; 0
	DB	(6)
	DW	03344H,01122H	; 287454020
	DB	0C8H	; 200
	DB	(1)
	DW	L0003
	DW	05H	; 5
	DW	03H	; 3

@@INIT	DSEG	UNITP
_counter:	DS	(2)
_name:	DS	(10)
_big:	DS	(4)
_flag:	DS	(1)
	DS	(1)
_cursor:	DS	(2)
_hidden:	DS	(2)
L0006:	DS	(2)

@@DATA	DSEG	UNITP
_zero:	DS	(2)
_odd1:	DS	(1)
	DS	(1)
_after_odd:	DS	(2)
_shadow:	DS	(1)
	DS	(1)
_lz:	DS	(4)
L0007:	DS	(1)
	DS	(1)

@@R_INIS	CSEG	UNITP
	DW	07H	; 7
	DB	09H	; 9
	DB	(1)

@@INIS	DSEG	SADDRP
_fast:	DS	(2)
_fast_s:	DS	(1)
	DS	(1)

@@DATS	DSEG	SADDRP
_fast_c:	DS	(1)
	DS	(1)
_fast_i:	DS	(2)

; line     1 : /* Every kind of data the assembler source places. */
; line     2 : int counter = 0x1234;
; line     3 : char name[10] = "abc";
; line     4 : long big = 0x11223344L;
; line     5 : unsigned char flag = 200;
; line     6 : const int table[3] = {1, 2, 3};
; line     7 : const char msg[] = "it's a \"quoted\" text\n\tthat runs on far 
;              beyond one line of the assembler source width";
; line     8 : const char *const names[2] = {"one", "two"};
; line     9 : char *cursor = "three";
; line    10 : int zero;
; line    11 : char odd1;
; line    12 : int after_odd;
; line    13 : static int hidden = 5;
; line    14 : static char shadow;
; line    15 : sreg int fast = 7;
; line    16 : sreg char fast_c;
; line    17 : sreg int fast_i;
; line    18 : static sreg unsigned char fast_s = 9;
; line    19 : bit flag1;
; line    20 : boolean flag2;
; line    21 : __directmap int mapped = 0xFE30;
; line    22 : __directmap char port = 0xF123;
; line    23 : const unsigned char ramp[5] = {1, 2, 3, 4, 5};
; line    24 : long lz;
; line    25 : void main(void) {

@@CODE	CSEG
_main:
; line    26 :     static int block_static = 3;
; line    27 :     static char block_c;
; line    28 : }
	ret							;[INF] 1, 6
	END


; *** Code Information ***
;
; $FILE @W@/data.c
;
; $FUNC main(25)
;	void=(void)
;	CODE SIZE= 1 bytes, CLOCK_SIZE= 6 clocks, STACK_SIZE= 0 bytes

; Target chip : Q3V0A12
; Device file : V1.00 
