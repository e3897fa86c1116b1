; Conversions between float and char, int and bit, in _@RTARG0-_@RTARG3; AX and the other
; registers are kept.
; - @@cstof, @@cutof (the char in _@RTARG0), @@istof, @@iutof (the int in _@RTARG0-_@RTARG1):
;   the value extended to a long by its type's sign and converted as @@lstof does (every such
;   value is exact in a float).
; - @@btof: 1.0 when bit 0 of A is set, else 0.0.
; - @@ftocs, @@ftocu, @@ftois, @@ftoiu: as the conversion to long and then to the narrow type
;   (truncated toward zero, saturated to the long range, cut to the type), the result
;   extended to a long by the type's sign; the unsigned ones convert a negative value as a
;   signed one, as the code generator does for unsigned long. @@ftob: bit 0 of @@ftols's
;   result.
	NAME	RFNARROW
	PUBLIC	@@cstof, @@cutof, @@istof, @@iutof, @@btof
	PUBLIC	@@ftocs, @@ftocu, @@ftois, @@ftoiu, @@ftob
	EXTRN	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, @@lstof, @@ftols, @@ftolu

@@LCODE	CSEG
@@cstof:
	CALL	!EXT8
	BR	!@@lstof
@@istof:
	CALL	!EXT16
	BR	!@@lstof
@@cutof:
	MOV	_@RTARG1, #0
@@iutof:
	MOVW	_@RTARG2, #0
	BR	!@@lstof
@@btof:
	PUSH	AX
	MOVW	_@RTARG0, #0
	AND	A, #1
	MOVW	AX, #0
	BZ	$HIWORD
	MOVW	AX, #3F80H
HIWORD:	MOVW	_@RTARG2, AX
	POP	AX
	RET
@@ftocs:
	CALL	!@@ftols
	BR	!EXT8
@@ftois:
	CALL	!@@ftols
	BR	!EXT16
@@ftocu:
	CALL	!TOLONG
	MOV	_@RTARG1, #0
	BR	$ZEROHI
@@ftoiu:
	CALL	!TOLONG
ZEROHI:	MOVW	_@RTARG2, #0
	RET
@@ftob:
	CALL	!@@ftols
	AND	_@RTARG0, #1
	MOV	_@RTARG1, #0
	MOVW	_@RTARG2, #0
	RET
; The unsigned conversion to long: @@ftolu, a negative value through @@ftols.
TOLONG:	BT	_@RTARG3.7, $NEG
	BR	!@@ftolu
NEG:	BR	!@@ftols
; _@RTARG0 (EXT8) or _@RTARG0-_@RTARG1 (EXT16) extended by its sign over _@RTARG0-_@RTARG3.
EXT8:	PUSH	AX
	MOV	A, _@RTARG0
	ROLC	A, 1
	SUBC	A, A		; 0 or FFH by the sign
	MOV	_@RTARG1, A
	BR	$EXTHI
EXT16:	PUSH	AX
	MOV	A, _@RTARG1
	ROLC	A, 1
	SUBC	A, A
EXTHI:	MOV	_@RTARG2, A
	MOV	_@RTARG3, A
	POP	AX
	RET
	END
