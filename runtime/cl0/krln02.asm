; Register-variable restore: pops the word _@KREG00, as pop ax / movw _@KREG00,ax;
; AX ends with it. call !@@krln02.
	NAME	RKRLN02
	PUBLIC	@@krln02
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krln02:	MOV	A, #01H
	BR	!@@xkrlod
	END
