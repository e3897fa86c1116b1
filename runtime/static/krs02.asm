; Common-area save of the top 2 bytes (see @@xkrs); call !@@krs02.
	NAME	RKRS02
	PUBLIC	@@krs02
	EXTRN	@@xkrs

@@LCODE	CSEG
@@krs02:
	PUSH	AX
	MOV	A,#2
	BR	!@@xkrs
	END
