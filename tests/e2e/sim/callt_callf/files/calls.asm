; Routines reached through the callt table and in the callf area. FDEC sits
; 300H bytes into the callf area, so its CALLF encodes non-zero high bits.
$PROCESSOR(q3v0a12)
	NAME	CALLS
	PUBLIC	TADD3, TDBL, FNOT, FDEC

	CSEG	CALLT0
TADD3:	DW	ADD3
TDBL:	DW	DBL

	CSEG
ADD3:	ADD	A, #3
	RET
DBL:	ADD	A, A
	RET

	CSEG	FIXED
FNOT:	XOR	A, #0FFH
	RET
FNOTEND:
	DS	300H - (FNOTEND - FNOT)
FDEC:	SUB	A, #1
	RET
	END
