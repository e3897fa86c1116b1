; Two routines at fixed ROM addresses, reached from C in register bank 3: each notes the
; register bank it runs in (PSW bits RBS1 and RBS0) and works on C and the byte at HL.
$PROCESSOR(q3v0a12)
	NAME	ROUTINES
	PUBLIC	_r1, _r2, _r3, _after, _r4

; B := [HL] + C, the result __hromcall takes from bank 3's B.
ADDB	CSEG	AT 2000H
	MOV	A, PSW
	AND	A, #28H
	MOV	!_r3, A
	MOV	A, [HL]
	ADD	A, C
	MOV	B, A
	RET

; A := [HL] - C, the result __hromcalla takes from bank 3's A.
SUBA	CSEG	AT 2010H
	MOV	A, [HL]
	SUB	A, C
	RET

RES	DSEG	AT 0FD80H
_r1:	DS	1
_r2:	DS	1
_r3:	DS	1
_after:	DS	1
_r4:	DS	1
	END
