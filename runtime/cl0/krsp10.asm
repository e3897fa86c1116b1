; Register-variable save: pushes the words _@KREG00, _@KREG02, _@KREG04, _@KREG06,
; _@KREG14 in this order, as movw ax,<word> / push ax for each; AX ends with the last
; word. call !@@krsp10.
	NAME	RKRSP10
	PUBLIC	@@krsp10
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsp10:	MOV	A, #8FH
	BR	!@@xkrsav
	END
