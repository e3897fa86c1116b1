;~prog.qlw
; start.asm
	mov a, #1			;~~~{
loop:
	djnz b, loop			;~~~{
