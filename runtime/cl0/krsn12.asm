; Register-variable save: pushes the words _@KREG00, _@KREG02, _@KREG04, _@KREG06,
; _@KREG08, _@KREG10 in this order, as movw ax,<word> / push ax for each; AX ends with the
; last word. call !@@krsn12.
	NAME	RKRSN12
	PUBLIC	@@krsn12
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsn12:	MOV	A, #3FH
	BR	!@@xkrsav
	END
