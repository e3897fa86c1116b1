; Byte divided by ten: C = A / 10, A = A % 10. Flags are used.
	NAME	RXDEC10
	PUBLIC	@@xdec10

@@LCODE	CSEG
@@xdec10:
	MOV	C, #0
LOOP:	CMP	A, #10
	BC	$DONE
	SUB	A, #10
	INC	C
	BR	LOOP
DONE:	RET
	END
