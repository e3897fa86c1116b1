; Common-area restore of the top 14 bytes (see @@xkrl); call !@@krl14, or call !@@krl14i.
	NAME	RKRL14
	PUBLIC	@@krl14, @@krl14i
	EXTRN	@@xkrl

@@LCODE	CSEG
@@krl14:
@@krl14i:
	PUSH	AX
	MOV	A,#14
	BR	!@@xkrl
	END
