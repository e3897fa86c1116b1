; Segments at fixed addresses, none at offset 0 of its segment where it matters: the
; other module's references must get the addresses, not the offsets.
$PROCESSOR(q3v0a12)
	NAME	FIX
	PUBLIC	ORGSUB, ATSUB, TABLE, RES, RESW

	ORG	2000H
	NOP
ORGSUB:	MOV	A, #11H
	MOV	!RES, A
	RET

ATC	CSEG	AT 1000H
	NOP
	NOP
ATSUB:	MOV	A, #22H
	MOV	!RES+1, A
	RET

TABC	CSEG	AT 1800H
	DB	0FFH
TABLE:	DB	10H, 20H, 30H, 44H

VARS	DSEG	AT 0FD40H
	DS	2
RES:	DS	3
	DS	1
RESW:	DS	2
	END
