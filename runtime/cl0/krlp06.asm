; Register-variable restore: pops the words _@KREG14, _@KREG02, _@KREG00 in this order, as
; pop ax / movw <word>,ax for each; AX ends with _@KREG00. call !@@krlp06.
	NAME	RKRLP06
	PUBLIC	@@krlp06
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krlp06:	MOV	A, #83H
	BR	!@@xkrlod
	END
