; Waits for two received bytes (the receive request flag IF0L.4, INTSR masked) and sends
; each one plus 1; the second into FE40H as well.
$PROCESSOR(q3v0e60)
	NAME	ECHO
	PUBLIC	START
RESET_V	CSEG	AT 0
	DW	START
	CSEG
START:	SET1	MK0L.4
	MOV	B, #2
NEXT:	BF	IF0L.4, $NEXT
	CLR1	IF0L.4
	MOV	A, RXB
	INC	A
	MOV	TXS, A
	DBNZ	B, $NEXT
	MOV	0FE40H, A
	HALT
	END
