; Frame set-up: AX = frame size s; SP = SP - s, HL = AX = the new SP, as
; movw ax,sp / subw ax,#s / movw sp,ax / movw hl,ax.
	NAME	RCPREP
	PUBLIC	_@cprep

@@CALT	CSEG	CALLT0
_@cprep:	DW	CPREP

@@LCODE	CSEG
CPREP:	MOVW	HL,AX
	MOVW	AX,SP
	XCH	A,X
	SUB	A,L
	XCH	A,X
	SUBC	A,H	; the new SP - 2, where the return address goes
	MOVW	HL,AX
	POP	AX
	XCH	A,X
	MOV	[HL],A
	XCH	A,X
	MOV	[HL+1],A
	MOVW	AX,HL
	MOVW	SP,AX
	INCW	HL
	INCW	HL
	INCW	AX
	INCW	AX
	RET
	END
