; Signed byte compare of the static model, C with A: CY when C < A, Z when equal (the
; unsigned compare of the sign-inverted values); nothing else changes.
	NAME	RSCSCMP
	PUBLIC	@@cscmp

@@LCODE	CSEG
@@cscmp:
	PUSH	AX
	XOR	A,#80H
	XCH	A,X
	MOV	A,C
	XOR	A,#80H
	CMP	A,X
	POP	AX
	RET
	END
