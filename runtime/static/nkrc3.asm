; Parameter copy: A to _@NRAT06, B to _@NRAT07, H to _@KREG15;
; every register and flag kept. call !@@nkrc3.
	NAME	RNKRC3
	PUBLIC	@@nkrc3
	EXTRN	_@NRAT06, _@NRAT07, _@KREG15

@@LCODE	CSEG
@@nkrc3:
	MOV	_@NRAT06,A
	XCH	A,B
	MOV	_@NRAT07,A
	XCH	A,B
	XCH	A,H
	MOV	_@KREG15,A
	XCH	A,H
	RET
	END
