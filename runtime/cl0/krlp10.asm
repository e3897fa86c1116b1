; Register-variable restore: pops the words _@KREG14, _@KREG06, _@KREG04, _@KREG02,
; _@KREG00 in this order, as pop ax / movw <word>,ax for each; AX ends with _@KREG00. call
; !@@krlp10.
	NAME	RKRLP10
	PUBLIC	@@krlp10
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krlp10:	MOV	A, #8FH
	BR	!@@xkrlod
	END
