; Common-area restore of the top 8 bytes (see @@xkrl); call !@@krl08, or call !@@krl08i.
	NAME	RKRL08
	PUBLIC	@@krl08, @@krl08i
	EXTRN	@@xkrl

@@LCODE	CSEG
@@krl08:
@@krl08i:
	PUSH	AX
	MOV	A,#8
	BR	!@@xkrl
	END
