; Frame release: AX = frame size s; SP = AX = HL + s, as movw ax,hl / addw ax,#s /
; movw sp,ax. HL + s must not lie below the caller's SP.
	NAME	RCDISP
	PUBLIC	_@cdisp

@@CALT	CSEG	CALLT0
_@cdisp:	DW	CDISP

@@LCODE	CSEG
CDISP:	PUSH	HL
	XCH	A,X
	ADD	A,L
	XCH	A,X
	ADDC	A,H	; AX = HL + s, the SP to return with
	PUSH	AX
	MOVW	AX,SP
	MOVW	HL,AX
	MOV	A,[HL+4]	; the return address
	XCH	A,X
	MOV	A,[HL+5]
	PUSH	AX
	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	MOVW	HL,AX
	DECW	HL
	DECW	HL
	POP	AX
	XCH	A,X
	MOV	[HL],A
	XCH	A,X
	MOV	[HL+1],A
	POP	AX
	POP	HL
	DECW	AX
	DECW	AX
	MOVW	SP,AX
	INCW	AX
	INCW	AX
	RET
	END
