; Timer 5's PWM output: 125 counts of fprs/64 at half duty, a period write that leaves the
; output as it is (the same value again), the duty raised to 100 (CR51 above the period),
; the pin's drive taken away (TOE5 off: the output is off though the timer counts) and
; given back, the count clock changed, then the timer stopped.
$PROCESSOR(q3v0e60)
	NAME	PWMOUT
	PUBLIC	START
RESET_V	CSEG	AT 0
	DW	START
	CSEG
START:	MOV	TCL5, #3
	MOV	CR50, #124
	MOV	CR51, #63
	MOV	TMC5, #81H
	MOV	CR50, #124
	MOV	CR51, #0FFH
	CLR1	TMC5.0
	SET1	TMC5.0
	MOV	TCL5, #4
	CLR1	TMC5.7
	HALT
	END
