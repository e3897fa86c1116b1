; Register-variable save: pushes the word _@KREG00, as movw ax,_@KREG00 / push ax;
; AX ends with it. call !@@krsn02.
	NAME	RKRSN02
	PUBLIC	@@krsn02
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsn02:	MOV	A, #01H
	BR	!@@xkrsav
	END
