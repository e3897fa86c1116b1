; Register-variable restore: pops the words _@KREG14, _@KREG04, _@KREG02, _@KREG00 in this
; order, as pop ax / movw <word>,ax for each; AX ends with _@KREG00. call !@@krlp08.
	NAME	RKRLP08
	PUBLIC	@@krlp08
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krlp08:	MOV	A, #87H
	BR	!@@xkrlod
	END
