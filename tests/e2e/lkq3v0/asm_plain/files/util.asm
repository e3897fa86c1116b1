; Doubles A; a table whose words point back into the code.
$PROCESSOR(q3v0a12)
	NAME	UTIL
	PUBLIC	TWICE, TABLE

	CSEG
TWICE:	MOV	X, A
	ADD	A, X
	RET

TABLE:	DB	77H
	DW	TWICE, TABLE
	END
