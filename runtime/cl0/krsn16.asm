; Register-variable save: pushes the words _@KREG00 to _@KREG14 in ascending order, as movw
; ax,<word> / push ax for each; AX ends with the last word. call !@@krsn16.
	NAME	RKRSN16
	PUBLIC	@@krsn16
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsn16:	MOV	A, #0FFH
	BR	!@@xkrsav
	END
