; Common-area save of the top 14 bytes (see @@xkrs); call !@@krs14, or call !@@krs14i.
	NAME	RKRS14
	PUBLIC	@@krs14, @@krs14i
	EXTRN	@@xkrs

@@LCODE	CSEG
@@krs14:
@@krs14i:
	PUSH	AX
	MOV	A,#14
	BR	!@@xkrs
	END
