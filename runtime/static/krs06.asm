; Common-area save of the top 6 bytes (see @@xkrs); call !@@krs06, or call !@@krs06i.
	NAME	RKRS06
	PUBLIC	@@krs06, @@krs06i
	EXTRN	@@xkrs

@@LCODE	CSEG
@@krs06:
@@krs06i:
	PUSH	AX
	MOV	A,#6
	BR	!@@xkrs
	END
