; Reads the A/D converter's result with no analog pin selected, then with ANI1, with ANI2
; and ANI3 (the lower one converts) and with ANI3 alone, into FE40H-FE43H.
$PROCESSOR(q3v0e60)
	NAME	ADC
	PUBLIC	START
RESET_V	CSEG	AT 0
	DW	START
	CSEG
START:	MOV	PMC2, #00H
	MOV	A, ADCR
	MOV	0FE40H, A
	MOV	PMC2, #02H
	MOV	A, ADCR
	MOV	0FE41H, A
	MOV	PMC2, #0CH
	MOV	A, ADCR
	MOV	0FE42H, A
	MOV	PMC2, #08H
	MOV	A, ADCR
	MOV	0FE43H, A
	HALT
	END
