; errors the grammar reports, each line recovered on its own
$PROCESSOR(q3v0a12)
start:	MOV	A, #1
	MOV	A,, X		; two commas
FOO	NOP			; a name without colon before an instruction
	DB	'open
	DW	1 + ) 2
	DW	10000H, 12F
	DW	"
	ENDM
start:	NOP
	MOV	A, X
	END
