; Unsigned byte remainder: A = _@RTARG0 % A; _@RTARG0 is used.
	NAME	RCUREM
	PUBLIC	@@curem
	EXTRN	_@RTARG0, @@xudv8

@@LCODE	CSEG
@@curem:
	PUSH	BC
	PUSH	AX
	MOV	C,A
	MOV	A,_@RTARG0
	MOV	X,A
	CALL	!@@xudv8
	MOV	_@RTARG0,A
	POP	AX	; X back
	MOV	A,_@RTARG0
	POP	BC
	RET
	END
