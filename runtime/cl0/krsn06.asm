; Register-variable save: pushes the words _@KREG00, _@KREG02, _@KREG04 in this order, as
; movw ax,<word> / push ax for each; AX ends with the last word. call !@@krsn06.
	NAME	RKRSN06
	PUBLIC	@@krsn06
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsn06:	MOV	A, #07H
	BR	!@@xkrsav
	END
