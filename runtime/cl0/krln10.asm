; Register-variable restore: pops the words _@KREG08, _@KREG06, _@KREG04, _@KREG02,
; _@KREG00 in this order, as pop ax / movw <word>,ax for each; AX ends with _@KREG00. call
; !@@krln10.
	NAME	RKRLN10
	PUBLIC	@@krln10
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krln10:	MOV	A, #1FH
	BR	!@@xkrlod
	END
