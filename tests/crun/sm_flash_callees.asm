; Callees of sm_calls_flash.c in the __flash convention: the first argument in AX, the
; others on the stack above the return address (2, 4, ...), the result in BC (C for a
; char, CY for a bit); DE is left alone.
	NAME	FLSTUB
	PUBLIC	_fl3, _fl6, _fl7, _flc, _flb, _fl0
@@CODE	CSEG
; int fl3(int a, int b, int c): a - b + c
_fl3:	MOVW	BC,AX
	MOVW	AX,SP
	MOVW	HL,AX
	MOV	A,C
	SUB	A,[HL+2]
	MOV	C,A
	MOV	A,B
	SUBC	A,[HL+3]
	MOV	B,A
	MOV	A,C
	ADD	A,[HL+4]
	MOV	C,A
	MOV	A,B
	ADDC	A,[HL+5]
	MOV	B,A
	RET
; int fl6(int a, int b, int c, int d, int e, int f): a + f
_fl6:	MOVW	BC,AX
	MOVW	AX,SP
	MOVW	HL,AX
	MOV	A,C
	ADD	A,[HL+10]
	MOV	C,A
	MOV	A,B
	ADDC	A,[HL+11]
	MOV	B,A
	RET
; int fl7(int a, int b, int c, int d, int e, int f, int g): g - b
_fl7:	MOVW	AX,SP
	MOVW	HL,AX
	MOV	A,[HL+12]
	SUB	A,[HL+2]
	MOV	C,A
	MOV	A,[HL+13]
	SUBC	A,[HL+3]
	MOV	B,A
	RET
; char flc(int a, char b): b
_flc:	MOVW	AX,SP
	MOVW	HL,AX
	MOV	A,[HL+2]
	MOV	C,A
	RET
; bit flb(int a, int b, int c, int d, int e, int f, int g): bit 0 of g
_flb:	MOVW	AX,SP
	MOVW	HL,AX
	MOV	A,[HL+12]
	ROR	A,1
	RET
; int fl0(void): 1234H, with AX and HL used
_fl0:	MOVW	BC,#1234H
	MOVW	AX,#0FFFFH
	MOVW	HL,AX
	RET
	END
