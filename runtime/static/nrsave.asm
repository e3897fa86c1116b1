; Work-area save of an interrupt prologue: pushes HL, then the words _@NRAT00, _@NRAT02,
; _@NRAT04, _@NRAT06 (10 bytes); AX and BC are used. callt [@@nrsave].
	NAME	RNRSAVE
	PUBLIC	@@nrsave
	EXTRN	_@NRAT00, _@NRAT02, _@NRAT04, _@NRAT06

@@CALT	CSEG	CALLT0
@@nrsave:	DW	BODY

@@LCODE	CSEG
BODY:	POP	BC	; the return address
	PUSH	HL
	MOVW	AX,_@NRAT00
	PUSH	AX
	MOVW	AX,_@NRAT02
	PUSH	AX
	MOVW	AX,_@NRAT04
	PUSH	AX
	MOVW	AX,_@NRAT06
	PUSH	AX
	PUSH	BC
	RET
	END
