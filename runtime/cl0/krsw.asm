; First-parameter save of a word: as xch a,x / xch a,_@KREG12 / xch a,x /
; xch a,_@KREG13 / push ax.
	NAME	RKRSW
	PUBLIC	@@krsw
	EXTRN	@@xkpush, _@KREG12, _@KREG13

@@CALT	CSEG	CALLT0
@@krsw:	DW	BODY

@@LCODE	CSEG
BODY:
	XCH	A,X
	XCH	A,_@KREG12
	XCH	A,X
	XCH	A,_@KREG13
	BR	!@@xkpush
	END
