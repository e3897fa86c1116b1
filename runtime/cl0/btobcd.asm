; Binary to BCD, three digits: AX = the decimal digits of A (X the tens and ones, A the
; hundreds). call !@@btobcd.
	NAME	RBTOBCD
	PUBLIC	@@btobcd
	EXTRN	@@xdec10

@@LCODE	CSEG
@@btobcd:
	PUSH	BC
	CALL	!@@xdec10	; C = A / 10, A = ones
	MOV	B, A
	MOV	A, C
	CALL	!@@xdec10	; C = hundreds, A = tens
	ROL	A, 1
	ROL	A, 1
	ROL	A, 1
	ROL	A, 1
	OR	A, B
	XCH	A, X
	MOV	A, C
	POP	BC
	RET
	END
