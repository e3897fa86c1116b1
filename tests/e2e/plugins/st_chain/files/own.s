; A source with options of its own: its generated source and object are files
; the set and the user's parameter file name; the assembler finds the include.
$INCLUDE(own.inc)
	NAME	OWN
	CSEG
OWNRUN:	MOV	A, #OWNVAL
	RET
	END
