; Float decrement of _@RTARG0-_@RTARG3 in place (_@RTARG0-3 - 1.0, rounded as @@fadd).
	NAME	RFDEC
	PUBLIC	@@fdec
	EXTRN	_@RTARG4, @@fadd

@@LCODE	CSEG
@@fdec:	PUSH	AX
	MOVW	AX, _@RTARG4
	PUSH	AX
	MOVW	_@RTARG4, #0
	MOVW	AX, #0BF80H
	CALL	!@@fadd
	POP	AX
	MOVW	_@RTARG4, AX
	POP	AX
	RET
	END
