; Common-area restore of the top 2 bytes (see @@xkrl); call !@@krl02.
	NAME	RKRL02
	PUBLIC	@@krl02
	EXTRN	@@xkrl

@@LCODE	CSEG
@@krl02:
	PUSH	AX
	MOV	A,#2
	BR	!@@xkrl
	END
