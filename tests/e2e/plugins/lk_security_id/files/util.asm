; ADDUP, linked as an object or taken from the library.
	NAME	UTIL
	PUBLIC	ADDUP
	EXTRN	RESULT
	CSEG
ADDUP:	MOV	A, #12H
	ADD	A, #34H
	MOV	!RESULT, A
	RET
	END
