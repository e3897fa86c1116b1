; Common-area save of the top 12 bytes (see @@xkrs); call !@@krs12, or call !@@krs12i.
	NAME	RKRS12
	PUBLIC	@@krs12, @@krs12i
	EXTRN	@@xkrs

@@LCODE	CSEG
@@krs12:
@@krs12i:
	PUSH	AX
	MOV	A,#12
	BR	!@@xkrs
	END
