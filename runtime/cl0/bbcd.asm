; Binary to BCD in a byte: A = the last two decimal digits of A. call !@@bbcd.
	NAME	RBBCD
	PUBLIC	@@bbcd
	EXTRN	@@xdec10

@@LCODE	CSEG
@@bbcd:	PUSH	BC
	CALL	!@@xdec10	; C = A / 10, A = A % 10
	MOV	B, A
	MOV	A, C
	CALL	!@@xdec10	; the tens digit: (A / 10) % 10
	ROL	A, 1
	ROL	A, 1
	ROL	A, 1
	ROL	A, 1
	OR	A, B
	POP	BC
	RET
	END
