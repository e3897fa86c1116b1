; Register-variable restore: pops the words _@KREG14, _@KREG00 in this order, as pop ax /
; movw <word>,ax for each; AX ends with _@KREG00. call !@@krlp04.
	NAME	RKRLP04
	PUBLIC	@@krlp04
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krlp04:	MOV	A, #81H
	BR	!@@xkrlod
	END
