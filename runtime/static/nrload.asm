; Work-area restore of an interrupt epilogue, the inverse of @@nrsave: pops the words
; _@NRAT06, _@NRAT04, _@NRAT02, _@NRAT00, then HL; AX and BC are used. callt [@@nrload].
	NAME	RNRLOAD
	PUBLIC	@@nrload
	EXTRN	_@NRAT00, _@NRAT02, _@NRAT04, _@NRAT06

@@CALT	CSEG	CALLT0
@@nrload:	DW	BODY

@@LCODE	CSEG
BODY:	POP	BC	; the return address
	POP	AX
	MOVW	_@NRAT06,AX
	POP	AX
	MOVW	_@NRAT04,AX
	POP	AX
	MOVW	_@NRAT02,AX
	POP	AX
	MOVW	_@NRAT00,AX
	POP	HL
	PUSH	BC
	RET
	END
