; Static start-up check: initialised data in both areas, zeroed data and bits, the work
; areas; main copies what it finds to RESULT, then calls library routines the static model's
; code calls (call and callt forms, a common-area save and restore) and stores their results,
; and returns 369CH in AX. DIRTY (the simulator's start address) first fills the RAM below
; the register banks with 0A5H, so that every clear and copy of the start-up shows.
	NAME	SMAIN
	PUBLIC	_main, DIRTY
	EXTRN	_@cstart, _@KREG00, _@KREG12, _@KREG14, _@NRAT00
	EXTRN	@@cudiv, @@isdiv, @@iumul, @@ctoi, @@tableh, @@krs04, @@krl04

@@R_INIT	CSEG	UNITP
	DW	1234H, 5678H
@@INIT	DSEG	UNITP
_iv:	DS	4
@@R_INIS	CSEG	UNITP
	DB	9AH, 0BCH
@@INIS	DSEG	SADDRP
_sv:	DS	2
@@DATA	DSEG	UNITP
_zv:	DS	6
@@DATS	DSEG	SADDRP
_zs:	DS	2
@@BITS	BSEG
_b0	DBIT
_b1	DBIT

; The register banks stay out of the stack area.
REGS	DSEG	AT 0FEE0H
	DS	32
RESULT	DSEG	AT 0FD00H
RES:	DS	48

DIRTYS	CSEG	AT 1000H
DIRTY:	MOVW	HL, #0FD00H
	MOV	A, #0A5H
FILL:	MOV	[HL], A
	INCW	HL
	XCHW	AX, HL
	CMPW	AX, #0FEE0H
	XCHW	AX, HL
	BNZ	$FILL
	BR	!_@cstart

@@CODE	CSEG
_main:	MOVW	DE, #RES
	MOVW	HL, #_iv
	MOV	C, #4
	CALL	!COPY
	MOVW	HL, #_sv
	MOV	C, #2
	CALL	!COPY
	MOVW	HL, #_zv
	MOV	C, #6
	CALL	!COPY
	MOVW	HL, #_zs
	MOV	C, #2
	CALL	!COPY
	MOV	A, #0
	MOV1	CY, _b0
	ROLC	A, 1
	MOV1	CY, _b1
	ROLC	A, 1
	MOV	[DE], A
	INCW	DE
	MOVW	HL, #_@KREG00
	MOV	C, #16
	CALL	!COPY
	MOVW	HL, #_@NRAT00
	MOV	C, #8
	CALL	!COPY
	; 200 / 7
	MOV	C, #200
	MOV	A, #7
	CALL	!@@cudiv
	MOV	[DE], A
	INCW	DE
	; -300 / 7
	MOVW	BC, #-300
	MOVW	AX, #7
	CALL	!@@isdiv
	CALL	!STOREW
	; (int)(char)0F3H
	MOV	A, #0F3H
	CALLT	[@@ctoi]
	CALL	!STOREW
	; switch (3) over the cases 2 to 5
	MOV	A, #3
	MOVW	BC, #0502H
	MOVW	HL, #TABLE
	CALLT	[@@tableh]
	CALL	!STOREW
	; the top four common bytes saved, cleared and restored
	MOVW	AX, #2211H
	MOVW	_@KREG12, AX
	MOVW	AX, #4433H
	MOVW	_@KREG14, AX
	CALL	!@@krs04
	MOVW	AX, #0
	MOVW	_@KREG12, AX
	MOVW	_@KREG14, AX
	CALL	!@@krl04
	MOVW	HL, #_@KREG12
	MOV	C, #4
	CALL	!COPY
	; the result: 1234H x 3
	MOVW	BC, #1234H
	MOVW	AX, #3
	CALL	!@@iumul
	RET

; AX to [DE], low byte first.
STOREW:	XCH	A, X
	MOV	[DE], A
	INCW	DE
	XCH	A, X
	MOV	[DE], A
	INCW	DE
	RET

COPY:	MOV	A, [HL]
	MOV	[DE], A
	INCW	HL
	INCW	DE
	DBNZ	C, $COPY
	RET

TABLE:	DW	0DEFH, 1111H, 0EF0BH, 3333H, 4444H
	END
