; NAME gives the module another name; the name taken from the file (PLAIN) is used nowhere
; else and is no symbol of the module.
$PROCESSOR(q3v0a12)
	NAME	OTHER
	PUBLIC	ENTRY
	CSEG
ENTRY:	RET
	END
