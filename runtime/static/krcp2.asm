; Parameter copy: A to _@KREG15, B to _@KREG14;
; every register and flag kept. callt [@@krcp2].
	NAME	RKRCP2
	PUBLIC	@@krcp2
	EXTRN	_@KREG15, _@KREG14

@@CALT	CSEG	CALLT0
@@krcp2:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	_@KREG15,A
	XCH	A,B
	MOV	_@KREG14,A
	XCH	A,B
	RET
	END
