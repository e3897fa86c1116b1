; A small structured source: its local labels (LOOP, generated ones) must not be taken
; for compiler output
$PROCESSOR(Q3V0A12)
	PUBLIC	START
	DSEG	SADDR
CNT:	DS	1
	CSEG
START:	MOV	A,#10
	MOV	CNT,A
LOOP:	NOP
	while (A != #0)
		DEC	A
	endw
	if (A == #0)
		BR	LOOP
	endif
	END
