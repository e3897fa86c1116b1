; Common-area restore of the top 10 bytes (see @@xkrl); call !@@krl10, or call !@@krl10i.
	NAME	RKRL10
	PUBLIC	@@krl10, @@krl10i
	EXTRN	@@xkrl

@@LCODE	CSEG
@@krl10:
@@krl10i:
	PUSH	AX
	MOV	A,#10
	BR	!@@xkrl
	END
