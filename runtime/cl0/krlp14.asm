; Register-variable restore: pops the words _@KREG14, _@KREG10, _@KREG08, _@KREG06,
; _@KREG04, _@KREG02, _@KREG00 in this order, as pop ax / movw <word>,ax for each; AX ends
; with _@KREG00. call !@@krlp14.
	NAME	RKRLP14
	PUBLIC	@@krlp14
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krlp14:	MOV	A, #0BFH
	BR	!@@xkrlod
	END
