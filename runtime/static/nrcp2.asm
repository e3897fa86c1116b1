; Parameter copy: A to _@NRAT00, B to _@NRAT01;
; every register and flag kept. callt [@@nrcp2].
	NAME	RNRCP2
	PUBLIC	@@nrcp2
	EXTRN	_@NRAT00, _@NRAT01

@@CALT	CSEG	CALLT0
@@nrcp2:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	_@NRAT00,A
	XCH	A,B
	MOV	_@NRAT01,A
	XCH	A,B
	RET
	END
