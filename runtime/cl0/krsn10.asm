; Register-variable save: pushes the words _@KREG00, _@KREG02, _@KREG04, _@KREG06,
; _@KREG08 in this order, as movw ax,<word> / push ax for each; AX ends with the last
; word. call !@@krsn10.
	NAME	RKRSN10
	PUBLIC	@@krsn10
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsn10:	MOV	A, #1FH
	BR	!@@xkrsav
	END
