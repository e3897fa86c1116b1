; Common-area save of the top 4 bytes (see @@xkrs); call !@@krs04, or call !@@krs04i.
	NAME	RKRS04
	PUBLIC	@@krs04, @@krs04i
	EXTRN	@@xkrs

@@LCODE	CSEG
@@krs04:
@@krs04i:
	PUSH	AX
	MOV	A,#4
	BR	!@@xkrs
	END
