; _@RTARG0-_@RTARG3 = the long at [DE]; DE + 3. AX is kept, as by @@hlll03: generated code
; may hold a value there across the load.
	NAME	RDELL03
	PUBLIC	@@dell03
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, _@RTARG5

@@CALT	CSEG	CALLT0
@@dell03:	DW	BODY

@@LCODE	CSEG
BODY:
	PUSH	AX
	MOV	A,[DE]
	MOV	_@RTARG0,A
	INCW	DE
	MOV	A,[DE]
	MOV	_@RTARG1,A
	INCW	DE
	MOV	A,[DE]
	MOV	_@RTARG2,A
	INCW	DE
	MOV	A,[DE]
	MOV	_@RTARG3,A
	POP	AX
	RET
	END
