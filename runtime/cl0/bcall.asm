; Banked call: HL = the function's address in the bank window, E = its bank. Switches the bank
; register, calls the function, switches back and returns with the function's BC, DE and
; flags. AX (and BC) reach the function unchanged; HL holds its address. The function finds
; its stack arguments 8 bytes above its return address (this routine's return address, the
; bank kept here and the caller's saved HL lie between). callt [@@bcall], or call !@@bcalle
; (also the target of a function-table entry's br !@@bcalle).
	NAME	RBCALL
	PUBLIC	@@bcall, @@bcalle

; The bank register of the family's banked chips.
BANKR	EQU	0FF1FH

@@CALT	CSEG	CALLT0
@@bcall:	DW	@@bcalle

@@LCODE	CSEG
@@bcalle:
	PUSH	AX
	MOV	A, BANKR
	XCH	A, E		; E: the bank to go back to
	MOV	BANKR, A
	POP	AX
	PUSH	DE
	MOVW	DE, #BACK
	PUSH	DE
	PUSH	HL
	RET			; to the function, which returns to BACK
BACK:	POP	AX
	XCH	A, X
	MOV	BANKR, A	; no flag changes on the way back
	RET
	END
