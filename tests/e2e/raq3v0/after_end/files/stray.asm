	NAME	STRAY
	CSEG
	MOV	A,#12H
	END
; a comment first

	MOV	A,#UNDEF
LBL:	DB	1
%%% not a statement
