; A routine in each bank at a fixed window address: each leaves its mark in RAM.
$PROCESSOR(q3v0b48)
	NAME	BANKED
	PUBLIC	_seen

BK1	CSEG	BANK1 AT 8100H
	MOV	A, #11H
	MOV	!0FB80H, A	; _seen: the bank code names it by its address
	RET

BK0	CSEG	BANK0 AT 8200H
	MOV	A, #22H
	MOV	!0FB81H, A
	RET

RES	DSEG	AT 0FB80H
_seen:	DS	3
	END
