; Bank 1 routines: MARK1 marks RES+1 with 0B1H (it lies at the same window
; address as MARK0); SUM1 adds the four bytes of a bank-1 table into RES+2.
$PROCESSOR(q3v0b48)
	NAME	BANKONE
	PUBLIC	MARK1, SUM1
	EXTRN	RES

	CSEG	BANK1
MARK1:	MOV	A, #0B1H
	MOV	!RES+1, A
	RET

SUM1:	MOVW	HL, #TAB1
	MOV	B, #4
	MOV	A, #0
NEXT:	ADD	A, [HL]
	INCW	HL
	DBNZ	B, $NEXT
	MOV	!RES+2, A
	RET

TAB1:	DB	10H, 20H, 30H, 0C4H
	END
