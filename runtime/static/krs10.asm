; Common-area save of the top 10 bytes (see @@xkrs); call !@@krs10, or call !@@krs10i.
	NAME	RKRS10
	PUBLIC	@@krs10, @@krs10i
	EXTRN	@@xkrs

@@LCODE	CSEG
@@krs10:
@@krs10i:
	PUSH	AX
	MOV	A,#10
	BR	!@@xkrs
	END
