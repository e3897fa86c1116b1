; Parameter copy: A to _@KREG15, B to _@KREG14, H to _@KREG13;
; every register and flag kept. callt [@@krcp3].
	NAME	RKRCP3
	PUBLIC	@@krcp3
	EXTRN	_@KREG15, _@KREG14, _@KREG13

@@CALT	CSEG	CALLT0
@@krcp3:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	_@KREG15,A
	XCH	A,B
	MOV	_@KREG14,A
	XCH	A,B
	XCH	A,H
	MOV	_@KREG13,A
	XCH	A,H
	RET
	END
