; Register-variable restore: pops the words _@KREG04, _@KREG02, _@KREG00 in this order, as
; pop ax / movw <word>,ax for each; AX ends with _@KREG00. call !@@krln06.
	NAME	RKRLN06
	PUBLIC	@@krln06
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krln06:	MOV	A, #07H
	BR	!@@xkrlod
	END
