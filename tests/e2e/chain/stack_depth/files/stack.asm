; Runs the stack the linker gives (-s) down to its low end, once with pushes and once with
; nested calls, and leaves marks that show nothing above or below it was touched: the
; register banks RB3 to RB1 (FEE0H-FEF7H) keep the pattern 0C0H... written first, RB0 keeps
; DE, the guard word below the stack keeps 0BEEFH.
	NAME	STACK
	PUBLIC	START
	EXTRN	_@STBEG, _@STEND

VECT	CSEG	AT 0
	DW	START

	DSEG
GUARD:	DS	2
LOWSP:	DS	2		; SP after the last push
DEPTH:	DS	2		; calls made until the stack was full

	CSEG
START:	MOVW	SP, #_@STBEG
	MOVW	AX, #0BEEFH
	MOVW	!GUARD, AX
	MOVW	HL, #0FEE0H	; RB3 .. RB1
	MOV	B, #24
	MOV	A, #0C0H
MARK:	MOV	[HL], A
	INC	A
	INCW	HL
	DBNZ	B, $MARK
	MOVW	DE, #1234H	; RB0's E and D at FEFCH
	MOVW	BC, #0A55AH
FILL:	PUSH	BC
	MOVW	AX, SP
	CMPW	AX, #_@STEND
	BNZ	$FILL
	MOVW	!LOWSP, AX
EMPTY:	POP	BC
	MOVW	AX, SP
	CMPW	AX, #_@STBEG
	BNZ	$EMPTY
	MOVW	HL, #0
	CALL	!DEEP
	MOVW	AX, HL
	MOVW	!DEPTH, AX
	HALT

; Calls itself until the stack reaches its low end; HL counts the calls.
DEEP:	INCW	HL
	MOVW	AX, SP
	CMPW	AX, #_@STEND
	BZ	$BACK
	CALL	!DEEP
BACK:	RET
	END
