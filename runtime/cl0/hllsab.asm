; The long at [HL] = AX (low word), BC (high word).
	NAME	RHLLSAB
	PUBLIC	@@hllsab
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, _@RTARG5

@@CALT	CSEG	CALLT0
@@hllsab:	DW	BODY

@@LCODE	CSEG
BODY:
	MOV	[HL+1],A
	XCH	A,X
	MOV	[HL],A
	XCH	A,X
	PUSH	AX
	MOV	A,C
	MOV	[HL+2],A
	MOV	A,B
	MOV	[HL+3],A
	POP	AX
	RET
	END
