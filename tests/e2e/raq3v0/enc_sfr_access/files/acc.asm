; SFR access rights of the device against the forms; the bit register's own bit
$PROCESSOR(q3v0a12)
	CSEG
	MOV	WDTM, A		; write-only register written: fine
	MOV	A, WDTM		; read of a write-only register
	MOV1	CY, WDTS.7	; the one readable bit
	SET1	WDTS.7		; write of a read-only bit
	MOVW	TM0, AX		; read-only word register in the short direct area
	SET1	TMIF0
	CLR1	TMIF0
	END
