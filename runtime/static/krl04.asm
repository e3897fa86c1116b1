; Common-area restore of the top 4 bytes (see @@xkrl); call !@@krl04, or call !@@krl04i.
	NAME	RKRL04
	PUBLIC	@@krl04, @@krl04i
	EXTRN	@@xkrl

@@LCODE	CSEG
@@krl04:
@@krl04i:
	PUSH	AX
	MOV	A,#4
	BR	!@@xkrl
	END
