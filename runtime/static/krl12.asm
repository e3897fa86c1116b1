; Common-area restore of the top 12 bytes (see @@xkrl); call !@@krl12, or call !@@krl12i.
	NAME	RKRL12
	PUBLIC	@@krl12, @@krl12i
	EXTRN	@@xkrl

@@LCODE	CSEG
@@krl12:
@@krl12i:
	PUSH	AX
	MOV	A,#12
	BR	!@@xkrl
	END
