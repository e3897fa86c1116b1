; Register-variable save: pushes the words _@KREG00, _@KREG14 in this order, as movw
; ax,<word> / push ax for each; AX ends with the last word. call !@@krsp04.
	NAME	RKRSP04
	PUBLIC	@@krsp04
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsp04:	MOV	A, #81H
	BR	!@@xkrsav
	END
