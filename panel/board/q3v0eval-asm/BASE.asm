;
;   Panel program of the evaluation board (assembler route)
;
;   Reset sets the stack and the ports from the constants panelasm appended to CONF.inc and
;   runs the init code of the panels; timer 0 (INTTM0) ticks every 10 ms and the main loop
;   runs one panel pass per tick. The test hooks: the rows of STIM_TABLE (up to STIM_END,
;   two bytes each) give ports 0 and 1, row n for tick n + 1; after each pass the bytes of
;   ports 2, 3, 4 and 6 are stored into _panel_trace (TRACE_TICKS rows of four bytes). The
;   shipped table is empty and keeps no trace.
;
$PROCESSOR(q3v0e60)
$INCLUDE (CONF.inc)
$INCLUDE (MAC.inc)
$INCLUDE (var.inc)
	NAME	BASE
	PUBLIC	START, _panel_trace, _panel_ticks

TRACE_TICKS	EQU	0

RESET_V	CSEG	AT 0
	DW	START
TICK_V	CSEG	AT 4
	DW	TICK

P_BASE	BSEG
fON	DBIT
fOFF	DBIT
fTick	DBIT
; A bit the macros write and nobody reads.
M_SCRATCH	DBIT
fTrg10ms	DBIT
fTrg50ms	DBIT
fTrg1s	DBIT
WebIN11	DBIT
WebIN12	DBIT
WebIN13	DBIT
WebIN14	DBIT
WebIN15	DBIT

B_WORK	DSEG	SADDRP
_panel_ticks:	DS	2
TRACE_AT:	DS	2
STIM_AT:	DS	2
T50:	DS	1
T1S:	DS	1
; The seven-segment display: the segments and the bits of its digits (SEG_BUF and SEG_VAL
; follow each other), the digit shown last, and 1 once a digit panel gives bits.
SEG_BUF:	DS	4
SEG_VAL:	DS	4
SEG_NEXT:	DS	1
SEG_MODE:	DS	1
; The pulse outputs: the phase (0-3) of the group being evaluated, 1 once a row drove it.
PULS_PH:	DS	1
PULS_TAKEN:	DS	1
; The analog inputs: the value the panel being evaluated read.
ANI_VAL:	DS	1
; The serial channel: the last byte received, 1 once one was; the byte the UART bit
; panels set for the older send panel.
UART_BYTE:	DS	1
UART_GOT:	DS	1
UART6_BITS:	DS	1

B_TRACE	DSEG
_panel_trace:	DS	TRACE_TICKS * 4 + 1

	CSEG
; The logic ICs' tables: the decoder's outputs with one 0, the BCD decoder's segments a-g
; (bits 0-6) of codes 0-15.
M_LOW_ZERO:
	DB	0FEH, 0FDH, 0FBH, 0F7H, 0EFH, 0DFH, 0BFH, 07FH
M_SEGMENTS:
	DB	3FH, 06H, 5BH, 4FH, 66H, 6DH, 7CH, 07H, 7FH, 67H, 0, 0, 0, 0, 0, 0
; The seven-segment display's digits 0-F on both modules, and the digit lines.
M_HEX_SEG:
	DB	3FH, 06H, 5BH, 4FH, 66H, 6DH, 7DH, 07H, 7FH, 6FH, 77H, 7CH, 39H, 5EH, 79H, 71H
M_HEX_SEG4:
	DB	5FH, 06H, 3BH, 2FH, 66H, 6DH, 7DH, 07H, 7FH, 6FH, 77H, 7CH, 59H, 3EH, 79H, 71H
M_DIGIT_LINE:
	DB	01H, 02H, 04H, 08H
; The stepping motor's phases (bit 0 the first pin) for one phase, two phases, one and two.
M_SMOT1:
	DB	01H, 02H, 04H, 08H
M_SMOT2:
	DB	03H, 06H, 0CH, 09H
M_SMOT3:
	DB	01H, 03H, 02H, 06H, 04H, 0CH, 08H, 09H
STIM_TABLE:
STIM_END:

START:	DI
	MOVW	SP, #0FEE0H
; The short direct area below the stack starts at 0: flags, work words and the macros' own state.
	MOVW	HL, #0FE20H
	MOV	B, #0C0H
	MOV	A, #0
CLR_SA:	MOV	[HL], A
	INCW	HL
	DBNZ	B, $CLR_SA
	MOV	PM0, #INIT_PM0
	MOV	PM1, #INIT_PM1
	MOV	PM2, #INIT_PM2
	MOV	PM3, #INIT_PM3
	MOV	PM4, #INIT_PM4
	MOV	PM6, #INIT_PM6
	MOV	PM12, #INIT_PM12
	MOV	PU0, #INIT_PU0
	MOV	PU2, #INIT_PU2
	MOV	PU4, #INIT_PU4
	MOV	PMC2, #INIT_PMC2
	SET1	fON
	CLR1	fOFF
	CLR1	fTick
	MOVW	AX, #0
	MOVW	_panel_ticks, AX
	MOVW	AX, #_panel_trace
	MOVW	TRACE_AT, AX
	MOVW	AX, #STIM_TABLE
	MOVW	STIM_AT, AX
	MOV	T50, #5
	MOV	T1S, #100
$INCLUDE (PANEL_init.inc)
	MOVW	CR00, #CR010_VAL
	CLR1	MK0L.0
; The serial channel's requests stay masked: the panels poll them.
	SET1	MK0L.4
	SET1	MK0L.5
	EI

MAIN:	HALT
	BF	fTick, $MAIN
	CLR1	fTick
	CALL	!TRIGGERS
	CALL	!PANEL_PASS
	CALL	!TRACE
	BR	MAIN

; The timer base: fTrg10ms every pass, fTrg50ms every fifth, fTrg1s every hundredth.
TRIGGERS:
	SET1	fTrg10ms
	CLR1	fTrg50ms
	CLR1	fTrg1s
	DEC	T50
	BNZ	$TRG1
	MOV	T50, #5
	SET1	fTrg50ms
TRG1:	DEC	T1S
	BNZ	$TRG2
	MOV	T1S, #100
	SET1	fTrg1s
TRG2:	RET

; Ports 2, 3, 4 and 6 of the pass into the trace row of the tick.
TRACE:	MOVW	AX, _panel_ticks
	CMPW	AX, #TRACE_TICKS
	BNC	$TRC1
	MOVW	AX, TRACE_AT
	MOVW	HL, AX
	MOV	A, P2
	MOV	[HL], A
	INCW	HL
	MOV	A, P3
	MOV	[HL], A
	INCW	HL
	MOV	A, P4
	MOV	[HL], A
	INCW	HL
	MOV	A, P6
	MOV	[HL], A
	INCW	HL
	MOVW	AX, HL
	MOVW	TRACE_AT, AX
TRC1:	MOVW	AX, _panel_ticks
	INCW	AX
	MOVW	_panel_ticks, AX
	RET

; The tick: the next stimulus row into ports 0 and 1, then the pass may run.
TICK:	PUSH	AX
	PUSH	HL
	CALL	!STIMULUS
	SET1	fTick
	POP	HL
	POP	AX
	RETI

; The next row of STIM_TABLE, while there is one, into ports 0 and 1.
STIMULUS:
	MOVW	AX, STIM_AT
	CMPW	AX, #STIM_END
	BNC	$STM1
	MOVW	HL, AX
	MOV	A, [HL]
	MOV	P0, A
	INCW	HL
	MOV	A, [HL]
	MOV	P1, A
	INCW	HL
	MOVW	AX, HL
	MOVW	STIM_AT, AX
STM1:	RET

PANEL_PASS:
$INCLUDE (PANEL.inc)
	RET

; The macros' own state: M_NW bytes of words and M_NB bytes of bits, counted while
; PANEL.inc expanded.
M_POOLW	DSEG	SADDRP
M_WORDS:	DS	(M_NW)+2
M_POOLB	DSEG	SADDR
M_BYTES:	DS	(M_NB)+1
	END
