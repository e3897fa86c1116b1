; Q3V/0 Series C Compiler V1.00 Assembler Source
;                                                Date: 1 Jan 2026 Time:00:00:00

; Command   : -cq3v0a12 -a -odebug.rel -adebug.asm data.c
; In-file   : data.c
; Asm-file  : debug.asm
; Para-file : 

$PROCESSOR(Q3V0A12)
$DEBUG
$NODEBUGA
$KANJICODE SJIS
$TOL_INF	03FH, 0100H, 00H, 020H, 00H

$DGS	FIL_NAM, .file,		01CH,	0FFFEH,	03FH,	067H,	01H,	00H
$DGS	AUX_FIL, data.c
$DGS	MOD_NAM, data,		00H,	0FFFEH,	00H,	077H,	00H,	00H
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
$DGS	STA_SYM, _hidden,	U,	U,	04H,	03H,	00H,	00H
$DGS	STA_SYM, _shadow,	U,	U,	02H,	03H,	00H,	00H
$DGS	STA_SYM, _fast_s,	U,	U,	030CH,	03H,	00H,	00H
$DGS	GLV_SYM, _main,		U,	U,	08001H,	020H,	01H,	02H
$DGS	AUX_FUN, 00H,		U,	U,	019H,	00H
$DGS	BEG_FUN, ??bf_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_BEG, 019H,		00H,	019H
$DGS	STA_SYM, _block_static,	?L0006,	U,	04H,	03H,	00H,	00H
$DGS	STA_SYM, _block_c,	?L0007,	U,	02H,	03H,	00H,	00H
$DGS	END_FUN, ??ef_main,	U,	U,	00H,	065H,	01H,	00H
$DGS	AUX_END, 04H
$DGS	STA_SYM, L0001,		?L0001,	U,	05002H,	03H,	00H,	03H
$DGS	STA_SYM, L0002,		?L0002,	U,	05002H,	03H,	00H,	03H
$DGS	STA_SYM, L0003,		?L0003,	U,	05002H,	03H,	00H,	03H
$DGS	GLV_SYM, _counter,	U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, _name,		U,	U,	02H,	020H,	01H,	03H
$DGS	AUX_STR, 00H,		00H,	0AH,	0AH,	00H,	00H,	00H
$DGS	GLV_SYM, _big,		U,	U,	05H,	020H,	00H,	00H
$DGS	GLV_SYM, _flag,		U,	U,	0CH,	020H,	00H,	00H
$DGS	GLV_SYM, _table,	U,	U,	05004H,	020H,	01H,	03H
$DGS	AUX_STR, 00H,		00H,	06H,	03H,	00H,	00H,	00H
$DGS	GLV_SYM, _msg,		U,	U,	05002H,	020H,	01H,	03H
$DGS	AUX_STR, 00H,		00H,	055H,	055H,	00H,	00H,	00H
$DGS	GLV_SYM, _names,	U,	U,	05002H,	020H,	01H,	07H
$DGS	AUX_STR, 00H,		00H,	04H,	02H,	00H,	00H,	00H
$DGS	GLV_SYM, _cursor,	U,	U,	02H,	020H,	00H,	01H
$DGS	GLV_SYM, _zero,		U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, _odd1,		U,	U,	02H,	020H,	00H,	00H
$DGS	GLV_SYM, _after_odd,	U,	U,	04H,	020H,	00H,	00H
$DGS	GLV_SYM, _fast,		U,	U,	0304H,	020H,	00H,	00H
$DGS	GLV_SYM, _fast_c,	U,	U,	0302H,	020H,	00H,	00H
$DGS	GLV_SYM, _fast_i,	U,	U,	0304H,	020H,	00H,	00H
$DGS	GLV_SYM, _flag1,	U,	U,	034CH,	020H,	00H,	00H
$DGS	GLV_SYM, _flag2,	U,	U,	034CH,	020H,	00H,	00H
$DGS	GLV_SYM, _mapped,	U,	U,	0304H,	020H,	00H,	00H
$DGS	GLV_SYM, _port,		U,	U,	02H,	020H,	00H,	00H
$DGS	GLV_SYM, _ramp,		U,	U,	0500CH,	020H,	01H,	03H
$DGS	AUX_STR, 00H,		00H,	05H,	05H,	00H,	00H,	00H
$DGS	GLV_SYM, _lz,		U,	U,	05H,	020H,	00H,	00H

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
?L0001:	DB	'one'
	DB	00H	; 0
?L0002:	DB	'two'
	DB	00H	; 0
	DB	(1)
_names:	DW	?L0001
	DW	?L0002
?L0003:	DB	'three'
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
	DW	?L0003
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
?L0006:	DS	(2)

@@DATA	DSEG	UNITP
_zero:	DS	(2)
_odd1:	DS	(1)
	DS	(1)
_after_odd:	DS	(2)
_shadow:	DS	(1)
	DS	(1)
_lz:	DS	(4)
?L0007:	DS	(1)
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

@@CALT	CSEG	CALLT0

@@CODE	CSEG

@@CALF	CSEG	FIXED

; line     2
; line     3
; line     4
; line     5
; line     6
; line     7
; line     8
; line     9
; line    10
; line    11
; line    12
; line    13
; line    14
; line    15
; line    16
; line    17
; line    18
; line    19
; line    20
; line    21
; line    22
; line    23
; line    24
; line    25

@@CODE	CSEG
_main:
$DGL	1,17
??bf_main:
; line    28
$DGL	0,4
??ef_main:
	ret							;[INF] 1, 6
??ee_main:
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
