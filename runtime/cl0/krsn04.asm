; Register-variable save: pushes the words _@KREG00, _@KREG02 in this order, as movw
; ax,<word> / push ax for each; AX ends with the last word. call !@@krsn04.
	NAME	RKRSN04
	PUBLIC	@@krsn04
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsn04:	MOV	A, #03H
	BR	!@@xkrsav
	END
