; Parameter copy: AX to _@NRAT00/01, BC to _@NRAT02/03;
; every register and flag kept. callt [@@nrip2].
	NAME	RNRIP2
	PUBLIC	@@nrip2
	EXTRN	_@NRAT00, _@NRAT02

@@CALT	CSEG	CALLT0
@@nrip2:	DW	BODY

@@LCODE	CSEG
BODY:
	MOVW	_@NRAT00,AX
	XCHW	AX,BC
	MOVW	_@NRAT02,AX
	XCHW	AX,BC
	RET
	END
