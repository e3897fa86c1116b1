; Register-variable save: pushes the words _@KREG00, _@KREG02, _@KREG14 in this order, as
; movw ax,<word> / push ax for each; AX ends with the last word. call !@@krsp06.
	NAME	RKRSP06
	PUBLIC	@@krsp06
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsp06:	MOV	A, #83H
	BR	!@@xkrsav
	END
