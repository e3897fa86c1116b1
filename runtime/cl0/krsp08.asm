; Register-variable save: pushes the words _@KREG00, _@KREG02, _@KREG04, _@KREG14 in this
; order, as movw ax,<word> / push ax for each; AX ends with the last word. call !@@krsp08.
	NAME	RKRSP08
	PUBLIC	@@krsp08
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsp08:	MOV	A, #87H
	BR	!@@xkrsav
	END
