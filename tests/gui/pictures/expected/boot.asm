;~doc.qlw
; ‹N“®ˆ—
	nop
;~~#OLE#:1
;~~#OLE#:2
	ret
