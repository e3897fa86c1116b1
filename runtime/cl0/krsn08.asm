; Register-variable save: pushes the words _@KREG00, _@KREG02, _@KREG04, _@KREG06 in this
; order, as movw ax,<word> / push ax for each; AX ends with the last word. call !@@krsn08.
	NAME	RKRSN08
	PUBLIC	@@krsn08
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsn08:	MOV	A, #0FH
	BR	!@@xkrsav
	END
