; Register-variable save: pushes the words _@KREG00, _@KREG02, _@KREG04, _@KREG06,
; _@KREG08, _@KREG14 in this order, as movw ax,<word> / push ax for each; AX ends with the
; last word. call !@@krsp12.
	NAME	RKRSP12
	PUBLIC	@@krsp12
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsp12:	MOV	A, #9FH
	BR	!@@xkrsav
	END
