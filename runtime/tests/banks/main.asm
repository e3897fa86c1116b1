; Banked calls on q3v0b48: through @@bcall, a function-table entry's br !@@bcalle, @@fcall,
; and from a bank-1 function through @@bcall into bank 0 and @@bcals within bank 1. Each
; callee adds its stack argument (8 bytes above its return address) to AX and returns the
; sum in BC, the bank it ran in and a mark in DE, and CY set. RES collects what the callers
; see afterwards, BANK included.
	NAME	BMAIN
	PUBLIC	_main, RES
	EXTRN	@@bcall, @@bcalle, @@fcall, F1, G1

REGS	DSEG	AT 0FEE0H
	DS	32
RESULT	DSEG	AT 0FB00H
RES:	DS	32

@@CODE	CSEG
_main:	MOVW	AX, #5678H
	PUSH	AX
	MOVW	AX, #1234H
	PUSH	HL
	MOVW	HL, #F1
	MOV	E, #BANKNUM F1
	CALLT	[@@bcall]
	POP	HL
	POP	AX
	MOVW	AX, BC
	MOVW	!RES, AX
	MOVW	AX, DE
	MOVW	!RES+2, AX
	MOV	A, #0
	ROLC	A, 1
	MOV	!RES+4, A
	MOV	A, BANK
	MOV	!RES+5, A
	; A function-table entry.
	MOVW	AX, #2222H
	PUSH	AX
	MOVW	AX, #1111H
	PUSH	HL
	CALL	!ENTRY
	POP	HL
	POP	AX
	MOVW	AX, BC
	MOVW	!RES+6, AX
	MOV	A, BANK
	MOV	!RES+8, A
	; The old bank scheme's call.
	MOVW	AX, #0002H
	PUSH	AX
	MOVW	AX, #0001H
	PUSH	HL
	MOVW	HL, #F1
	MOV	E, #BANKNUM F1
	CALLT	[@@fcall]
	POP	HL
	POP	AX
	MOVW	AX, BC
	MOVW	!RES+10, AX
	; Calls made from bank 1.
	PUSH	HL
	MOVW	HL, #G1
	MOV	E, #BANKNUM G1
	CALLT	[@@bcall]
	POP	HL
	MOV	A, BANK
	MOV	!RES+19, A
	RET

ENTRY:	MOVW	HL, #F1
	MOV	E, #BANKNUM F1
	BR	!@@bcalle
	END
