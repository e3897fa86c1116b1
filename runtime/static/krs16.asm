; Common-area save of the top 16 bytes (see @@xkrs); call !@@krs16, or call !@@krs16i.
	NAME	RKRS16
	PUBLIC	@@krs16, @@krs16i
	EXTRN	@@xkrs

@@LCODE	CSEG
@@krs16:
@@krs16i:
	PUSH	AX
	MOV	A,#16
	BR	!@@xkrs
	END
