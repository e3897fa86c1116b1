; Register-variable save: pushes the words _@KREG00 to _@KREG12 in ascending order, as movw
; ax,<word> / push ax for each; AX ends with the last word. call !@@krsn14.
	NAME	RKRSN14
	PUBLIC	@@krsn14
	EXTRN	@@xkrsav

@@LCODE	CSEG
@@krsn14:	MOV	A, #7FH
	BR	!@@xkrsav
	END
