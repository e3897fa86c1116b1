; Common code that reaches into another module's segments at fixed addresses: a routine
; after ORG 2000H, one in CSEG AT 1000H, a table in CSEG AT 1800H read through HL, and
; variables in DSEG AT 0FD40H.
$PROCESSOR(q3v0a12)
	NAME	MAIN
	PUBLIC	START
	EXTRN	ORGSUB, ATSUB, TABLE, RES, RESW, _@STBEG

VECT	CSEG	AT 0
	DW	START

	CSEG
START:	MOVW	SP, #_@STBEG
	CALL	!ORGSUB		; RES = 11H
	CALL	!ATSUB		; RES+1 = 22H
	MOVW	HL, #TABLE
	MOV	B, #4
	MOV	A, #0
NEXT:	ADD	A, [HL]
	INCW	HL
	DBNZ	B, $NEXT
	MOV	!RES+2, A	; 10H+20H+30H+44H = 0A4H
	MOVW	AX, #RES	; the variable's own address
	MOVW	!RESW, AX
	HALT
	END
