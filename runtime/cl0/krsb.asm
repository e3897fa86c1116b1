; First-parameter save of a byte: as xch a,x / xch a,_@KREG12 / push ax.
	NAME	RKRSB
	PUBLIC	@@krsb
	EXTRN	@@xkpush, _@KREG12

@@CALT	CSEG	CALLT0
@@krsb:	DW	BODY

@@LCODE	CSEG
BODY:
	XCH	A,X
	XCH	A,_@KREG12
	BR	!@@xkpush
	END
