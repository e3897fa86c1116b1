; Register-variable save: pushes the words _@KREG00, _@KREG02, _@KREG04, _@KREG06,
; _@KREG08, _@KREG10, _@KREG14 in this order, as movw ax,<word> / push ax for each; AX
; ends with the last word. call !@@krsp14.
	NAME	RKRSP14
	PUBLIC	@@krsp14
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsp14:	MOV	A, #0BFH
	BR	!@@xkrsav
	END
