; Parameter copy: A to _@NRAT05, B to _@NRAT06, H to _@NRAT07;
; every register and flag kept. callt [@@nrcp3].
	NAME	RNRCP3
	PUBLIC	@@nrcp3
	EXTRN	_@NRAT05, _@NRAT06, _@NRAT07

@@CALT	CSEG	CALLT0
@@nrcp3:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	_@NRAT05,A
	XCH	A,B
	MOV	_@NRAT06,A
	XCH	A,B
	XCH	A,H
	MOV	_@NRAT07,A
	XCH	A,H
	RET
	END
