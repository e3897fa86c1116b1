; The values come from the include folders.
$INCLUDE(defs.inc)
$ IC ( lib.inc )
	PUBLIC	QMAIN
	CSEG
QMAIN:	MOV	A,#VALUE
	MOV	A,#LIBVAL
	RET
	END
