; Banked call within the current bank: HL = the function's address. The same frame as
; @@bcall (the function's stack arguments 8 bytes above its return address), without a bank
; switch. callt [@@bcals], or call !@@bcalse.
	NAME	RBCALS
	PUBLIC	@@bcals, @@bcalse

@@CALT	CSEG	CALLT0
@@bcals:	DW	@@bcalse

@@LCODE	CSEG
@@bcalse:
	PUSH	DE
	MOVW	DE, #BACK
	PUSH	DE
	PUSH	HL
	RET			; to the function, which returns to BACK
BACK:	POP	AX		; the word that kept the frame's shape
	RET
	END
