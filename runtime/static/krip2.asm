; Parameter copy: AX to _@KREG14/15, BC to _@KREG12/13;
; every register and flag kept. callt [@@krip2].
	NAME	RKRIP2
	PUBLIC	@@krip2
	EXTRN	_@KREG14, _@KREG12

@@CALT	CSEG	CALLT0
@@krip2:	DW	BODY

@@LCODE	CSEG
BODY:
	MOVW	_@KREG14,AX
	XCHW	AX,BC
	MOVW	_@KREG12,AX
	XCHW	AX,BC
	RET
	END
