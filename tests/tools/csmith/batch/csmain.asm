; The q3v0 side's main: fills the free stack block with A5H from its lowest address up to a
; little below SP, then goes on to the program's main, which returns to the start-up. After
; the run, a lowest stack word that is no longer A5A5H means the stack reached the data.
	NAME	CSMAIN
	PUBLIC	_main
	EXTRN	_csmith_main, _@STEND
@@CODE	CSEG
_main:	MOVW	AX, SP
	SUBW	AX, #_@STEND + 8
	BC	$GO
	MOVW	BC, AX
	MOVW	HL, #_@STEND
FILL:	MOV	A, #0A5H
	MOV	[HL], A
	INCW	HL
	DECW	BC
	MOV	A, C
	OR	A, B
	BNZ	$FILL
GO:	BR	!_csmith_main
	END
