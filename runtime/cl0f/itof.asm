; Char and int to float: the value in _@RTARG0 (a char) or _@RTARG0-_@RTARG1 (an int) is
; extended to a long in _@RTARG0-_@RTARG3 and converted as @@lstof converts it (every such
; value is exact in a float): @@cstof signed char, @@cutof unsigned char, @@istof int,
; @@iutof unsigned int. AX and the other registers are kept.
	NAME	RITOF
	PUBLIC	@@cstof, @@cutof, @@istof, @@iutof
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, @@lstof

@@LCODE	CSEG
@@cutof:
	MOV	_@RTARG1, #0
@@iutof:
	MOVW	_@RTARG2, #0
	BR	!@@lstof
@@cstof:
	PUSH	AX
	MOV	A, _@RTARG0
	ROLC	A, 1
	SUBC	A, A		; 0 or FFH by the sign
	MOV	_@RTARG1, A
	BR	$EXT
@@istof:
	PUSH	AX
	MOV	A, _@RTARG1
	ROLC	A, 1
	SUBC	A, A
EXT:	MOV	_@RTARG2, A
	MOV	_@RTARG3, A
	POP	AX
	BR	!@@lstof
	END
