; one code segment per include file or macro expansion is fine; a second one inside the
; same include file (line 4 of two.inc) or expansion (TWOSEG) reports E2627 and turns
; source-level debug output off: the object has no line records
$PROCESSOR(q3v0a12)
ONESEG	MACRO
C1	CSEG
	NOP
	ENDM
TWOSEG	MACRO
C1	CSEG
	NOP
C2	CSEG
	NOP
	ENDM
	ONESEG
	ONESEG
	$INCLUDE (one.inc)
	$INCLUDE (one.inc)
	TWOSEG
	$INCLUDE (two.inc)
	END
