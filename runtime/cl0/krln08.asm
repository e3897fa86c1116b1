; Register-variable restore: pops the words _@KREG06, _@KREG04, _@KREG02, _@KREG00 in this
; order, as pop ax / movw <word>,ax for each; AX ends with _@KREG00. call !@@krln08.
	NAME	RKRLN08
	PUBLIC	@@krln08
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krln08:	MOV	A, #0FH
	BR	!@@xkrlod
	END
