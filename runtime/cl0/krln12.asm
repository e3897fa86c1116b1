; Register-variable restore: pops the words _@KREG10, _@KREG08, _@KREG06, _@KREG04,
; _@KREG02, _@KREG00 in this order, as pop ax / movw <word>,ax for each; AX ends with
; _@KREG00. call !@@krln12.
	NAME	RKRLN12
	PUBLIC	@@krln12
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krln12:	MOV	A, #3FH
	BR	!@@xkrlod
	END
