; AX = the low word, BC = the high word of the long at [DE]; DE + 3.
	NAME	RDELLAB
	PUBLIC	@@dellab
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, _@RTARG5

@@CALT	CSEG	CALLT0
@@dellab:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	A,[DE]
	XCH	A,X
	INCW	DE
	MOV	A,[DE]
	PUSH	AX
	INCW	DE
	MOV	A,[DE]
	MOV	C,A
	INCW	DE
	MOV	A,[DE]
	MOV	B,A
	POP	AX
	RET
	END
