; Register-variable restore: pops the words _@KREG00 to _@KREG12 in descending order, as pop ax
; / movw <word>,ax for each; AX ends with _@KREG00. call !@@krln14.
	NAME	RKRLN14
	PUBLIC	@@krln14
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krln14:	MOV	A, #7FH
	BR	!@@xkrlod
	END
