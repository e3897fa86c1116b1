;~prog.qlw
; boot: start-up code
	mov a, #0
	br !main
