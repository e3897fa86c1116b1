; Float to char, int and bit: _@RTARG0-_@RTARG3 converted in place as the conversion to
; long and then to the narrow type does (truncated toward zero, saturated to the long range,
; then cut to the type), the result extended to a long by the type's sign: @@ftocs signed
; char, @@ftocu unsigned char, @@ftois int, @@ftoiu unsigned int; @@ftob gives bit 0 of the
; signed conversion. The unsigned ones convert a negative value as a signed one, as the
; code generator does for unsigned long. AX and the other registers are kept.
	NAME	RFTOI
	PUBLIC	@@ftocs, @@ftocu, @@ftois, @@ftoiu, @@ftob
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, @@ftols, @@ftolu

@@LCODE	CSEG
@@ftocs:
	CALL	!@@ftols
	PUSH	AX
	MOV	A, _@RTARG0
	ROLC	A, 1
	SUBC	A, A		; 0 or FFH by the sign
	MOV	_@RTARG1, A
	BR	$EXT
@@ftois:
	CALL	!@@ftols
	PUSH	AX
	MOV	A, _@RTARG1
	ROLC	A, 1
	SUBC	A, A
EXT:	MOV	_@RTARG2, A
	MOV	_@RTARG3, A
	POP	AX
	RET
@@ftocu:
	CALL	!TOLONG
	MOV	_@RTARG1, #0
	MOVW	_@RTARG2, #0
	RET
@@ftoiu:
	CALL	!TOLONG
	MOVW	_@RTARG2, #0
	RET
@@ftob:
	CALL	!@@ftols
	PUSH	AX
	MOV	A, _@RTARG0
	AND	A, #1
	MOV	_@RTARG0, A
	MOV	_@RTARG1, #0
	MOVW	_@RTARG2, #0
	POP	AX
	RET
TOLONG:	BT	_@RTARG3.7, $NEG
	BR	!@@ftolu
NEG:	BR	!@@ftols
	END
