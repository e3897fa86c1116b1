; Common-area restore of the top 16 bytes (see @@xkrl); call !@@krl16, or call !@@krl16i.
	NAME	RKRL16
	PUBLIC	@@krl16, @@krl16i
	EXTRN	@@xkrl

@@LCODE	CSEG
@@krl16:
@@krl16i:
	PUSH	AX
	MOV	A,#16
	BR	!@@xkrl
	END
