; bytes of repeated lines: a relocatable code segment filled to its limit and past it, an
; absolute one the same, a gap that starts a new block, a data segment
$PROCESSOR(q3v0a12)
	CSEG
	DS	0FEF8H
	MOV	A, #1
	MOV	A, #1
	MOV	A, #1
	MOV	A, #1
	MOV	A, #1
	MOV	A, #1
ABS	CSEG	AT	0FEF0H
	MOV	A, #2
	MOV	A, #2
	MOV	A, #2
	MOV	A, #2
	MOV	A, #2
	MOV	A, #2
	MOV	A, #2
	MOV	A, #2
	MOV	A, #2
	MOV	A, #2
GAP	CSEG
	MOV	A, #3
	MOV	A, #3
	DS	2
	MOV	A, #3
	MOV	A, #3
	DSEG	SADDR
	DB	4, 5
	DB	4, 5
	END
