; Register-variable restore: pops the words _@KREG14, _@KREG08, _@KREG06, _@KREG04,
; _@KREG02, _@KREG00 in this order, as pop ax / movw <word>,ax for each; AX ends with
; _@KREG00. call !@@krlp12.
	NAME	RKRLP12
	PUBLIC	@@krlp12
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krlp12:	MOV	A, #9FH
	BR	!@@xkrlod
	END
