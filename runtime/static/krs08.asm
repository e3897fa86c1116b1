; Common-area save of the top 8 bytes (see @@xkrs); call !@@krs08, or call !@@krs08i.
	NAME	RKRS08
	PUBLIC	@@krs08, @@krs08i
	EXTRN	@@xkrs

@@LCODE	CSEG
@@krs08:
@@krs08i:
	PUSH	AX
	MOV	A,#8
	BR	!@@xkrs
	END
