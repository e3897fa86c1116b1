; Common-area restore of the top 6 bytes (see @@xkrl); call !@@krl06, or call !@@krl06i.
	NAME	RKRL06
	PUBLIC	@@krl06, @@krl06i
	EXTRN	@@xkrl

@@LCODE	CSEG
@@krl06:
@@krl06i:
	PUSH	AX
	MOV	A,#6
	BR	!@@xkrl
	END
