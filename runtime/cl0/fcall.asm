; Banked call of the old bank scheme: HL = address, E = bank; as @@bcall.
; callt [@@fcall], or call !@@fcalle.
	NAME	RFCALL
	PUBLIC	@@fcall, @@fcalle
	EXTRN	@@bcalle

@@CALT	CSEG	CALLT0
@@fcall:	DW	@@bcalle

@@LCODE	CSEG
@@fcalle:
	BR	!@@bcalle
	END
