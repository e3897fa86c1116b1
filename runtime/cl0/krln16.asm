; Register-variable restore: pops the words _@KREG00 to _@KREG14 in descending order, as pop ax
; / movw <word>,ax for each; AX ends with _@KREG00. call !@@krln16.
	NAME	RKRLN16
	PUBLIC	@@krln16
	EXTRN	@@xkrlod

@@LCODE	CSEG
@@krln16:	MOV	A, #0FFH
	BR	!@@xkrlod
	END
