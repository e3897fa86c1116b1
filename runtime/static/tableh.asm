; Switch-table entry: A the index, C the lowest case, B the highest, HL the table, whose
; first word is the default target. AX = the word at HL + 2 x (A - C + 1) when
; C <= A <= B (unsigned), else the word at HL; BC and HL are used. callt [@@tableh].
	NAME	RTABLEH
	PUBLIC	@@tableh

@@CALT	CSEG	CALLT0
@@tableh:	DW	BODY

@@LCODE	CSEG
BODY:	CMP	A,C
	BC	$DEF	; below the lowest case
	XCH	A,B
	CMP	A,B
	XCH	A,B
	BC	$DEF	; above the highest case
	SUB	A,C
	MOV	X,A
	MOV	A,#0
	INCW	AX	; the entry's number, 1 to 256
	XCH	A,X
	ADD	A,A
	XCH	A,X
	ROLC	A,1
	XCH	A,X
	ADD	A,L
	XCH	A,X
	ADDC	A,H
	MOVW	HL,AX
DEF:	MOV	A,[HL]
	XCH	A,X
	MOV	A,[HL+1]
	RET
	END
