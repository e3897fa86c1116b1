; The second module: the link places its code after CALC's, so its absolute list differs
; from its own list.
	NAME	MORE
	PUBLIC	TWICE
	CSEG
TWICE:	ADD	A, A
	RET
	END
