; Register-variable restore: pops the words _@KREG02, _@KREG00 in this order, as pop ax /
; movw <word>,ax for each; AX ends with _@KREG00. call !@@krln04.
	NAME	RKRLN04
	PUBLIC	@@krln04
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krln04:	MOV	A, #03H
	BR	!@@xkrlod
	END
