; _@RTARG4-_@RTARG5 = the low word, AX = the high word of the long at [HL].
	NAME	RHLLLA4
	PUBLIC	@@hllla4
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, _@RTARG5

@@CALT	CSEG	CALLT0
@@hllla4:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[HL]
	MOV	_@RTARG4,A
	MOV	A,[HL+1]
	MOV	_@RTARG5,A
	MOV	A,[HL+2]
	XCH	A,X
	MOV	A,[HL+3]
	RET
	END
