; AX = the low word, BC = the high word of the long at [HL].
	NAME	RHLLLAB
	PUBLIC	@@hlllab
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, _@RTARG5

@@CALT	CSEG	CALLT0
@@hlllab:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[HL+2]
	MOV	C,A
	MOV	A,[HL+3]
	MOV	B,A
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	RET
	END
