; Start-up check: initialised data in both areas (from this module and from a user library
; member), zeroed data and bits, the work areas; main copies what it finds to RESULT and
; returns 0BEEFH in BC. DIRTY (the simulator's start address) first fills the RAM below the
; register banks with 0A5H, so that every clear and copy of the start-up shows.
	NAME	SMAIN
	PUBLIC	_main, DIRTY
	EXTRN	_@cstart, _ulv, _ulz, _@RTARG0, _@KREG00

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
RES:	DS	32

DIRTYS	CSEG	AT 1000H
DIRTY:	MOVW	HL, #RAMLO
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
	MOVW	HL, #_ulv
	MOV	C, #2
	CALL	!COPY
	MOVW	HL, #_ulz
	MOV	C, #2
	CALL	!COPY
	MOVW	HL, #_@RTARG0
	MOV	C, #8
	CALL	!COPY
	MOVW	HL, #_@KREG00
	MOV	C, #4
	CALL	!COPY
	MOV	A, #0
	MOV1	CY, _b0
	ROLC	A, 1
	MOV1	CY, _b1
	ROLC	A, 1
	MOV	[DE], A
	MOVW	BC, #0BEEFH
	RET

COPY:	MOV	A, [HL]
	MOV	[DE], A
	INCW	HL
	INCW	DE
	DBNZ	C, $COPY
	RET
	END
