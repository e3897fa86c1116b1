; Calls a routine that no module defines; so does sub.asm.
$PROCESSOR(q3v0a12)
	NAME	MAIN
	PUBLIC	START
	EXTRN	MISSING, HELP

	CSEG
START:	CALL	!HELP
	CALL	!MISSING
	HALT
	END
