; mov A,X
	mov	a,x
; mov A,B
	mov	a,b
; xch A,C
	xch	a,c
; add A,A
	add	a,a
; add A,E
	add	a,e
; cmp A,B
	cmp	a,b
; mov B,#12H
	mov	b,#012H	; 18
; add A,#0
; sub A,#0
; addc A,#0
	addc	a,#00H	; 0
; add A,#0 kept
	add	a,#00H	; 0
; or A,#5
	or	a,#05H	; 5
; mov B,A
	mov	b,a
; add B,A
	add	b,a
; mov saddr,#5
	mov	_x,#05H	; 5
; add saddr,#0
; add saddr,#7
	add	_x,#07H	; 7
; mov sfr 10H,#33H
	mov	S_FF10,#033H	; 51
; mov sfr 20H,#33H
	mov	PM0,#033H	; 51
; mov A,saddr
	mov	a,_x
; mov A,auto saddr
	mov	a,_@KREG02	; a
; mov A,regvar saddr
	mov	a,_@KREG04	; rs
; mov regvar,#5
	mov	_@KREG06,#05H	; r,5
; mov A,sfr 10H
	mov	a,S_FF10
; mov A,sfr 20H
	mov	a,PM0
; xch A,sfr 10H
	xch	a,S_FF10
; xch A,sfr 20H
	xch	a,PM0
; add A,sfr 10H
	add	a,S_FF10
; add A,sfr 20H
	add	a,!0FF20H	; PM0
; mov sfr 20H,A
	mov	PM0,a
; mov A,saddr abs
	mov	a,0FE30H
; mov saddr abs,#44H
	mov	0FE30H,#044H	; 68
; mov A,!1234H
	mov	a,!01234H
; mov A,!sym
	mov	a,!_x
; mov A,!sym+2
	mov	a,!_x+2
; mov A,#banknum
	mov	a,#BANKNUM _x
; mov A,#low sym
	mov	a,#low  (_x)
; mov A,#high sym
	mov	a,#high (_x)
; add A,#low sym
	add	a,#low  (_x)
; mov A,[DE]
	mov	a,[de]
; xch A,[DE]
	xch	a,[de]
; mov A,[HL]
	mov	a,[hl]
; add A,[HL+5]
	add	a,[hl+5]
; add A,[HL+0]
	add	a,[hl]
; add A,[HL+B]
	add	a,[hl+b]
; mov A,[HL+C]
	mov	a,[hl+c]
; xch A,[HL+C]
	xch	a,[hl+c]
; mov [HL+3],A
	mov	[hl+3],a
; mov [DE],A
	mov	[de],a
; mov [HL+B],A
	mov	[hl+b],a
; sub A,[HL+C] fixed
	sub	a,[hl+c]
; mov A,local
	mov	a,[hl+6]	; a
; mov A,param
	mov	a,[hl+7]	; p
; mov local,A
	mov	[hl+4],a	; a
; movw BC,#1234H
	movw	bc,#01234H	; 4660
; addw AX,#0
; addw AX,#5
	addw	ax,#05H	; 5
; movw saddrp,#1234H
	movw	_x,#01234H	; 4660
; movw sfrp 1EH,#1234H
	movw	S_FF1E,#01234H	; 4660
; movw sfrp E0H,#1234H
	movw	IF0,#01234H	; 4660
; movw AX,saddrp
	movw	ax,_x
; movw saddrp,AX
	movw	_x,ax
; movw AX,sfrp 1EH
	movw	ax,S_FF1E
; movw AX,sfrp E0H
	movw	ax,IF0
; movw sfrp E0H,AX
	movw	IF0,ax
; movw AX,!sym
	movw	ax,!_x
; movw !sym,AX
	movw	!_x,ax
; movw SP,AX
	movw	sp,ax
; movw AX,SP
	movw	ax,sp
; movw SP,#0FE00H
	movw	sp,#0FE00H	; -512
; movw HL,#sym
	movw	hl,#_x
; movw AX,DE
	movw	ax,de
; xchw AX,HL
	xchw	ax,hl
; movw BC,AX
	movw	bc,ax
; addw AX,#frame 1
	incw	ax
; addw AX,#frame 0
; subw AX,#frame 2
	subw	ax,#02H
; movw AX,#param 1
	movw	ax,#08H
; movw HL,#frame 2
	movw	hl,#06H
; movw AX,!1234H
	movw	ax,!01234H
; movw AX,saddrp abs
	movw	ax,0FE30H
; movw saddrp abs,#word
	movw	0FE30H,#01234H	; 4660
; incw HL
	incw	hl
; incw AX twice
	incw	ax
	incw	ax
; decw DE
	decw	de
; inc B
	inc	b
; dec saddr
	dec	_x
; ror
	ror	a,1
; rol
	rol	a,1
; rorc
	rorc	a,1
; rolc
	rolc	a,1
; mulu
	mulu	x
; divuw
	divuw	c
; call sym
	call	!_f
; call memcpy
	call	!_memcpy
; call !1234H
	call	!01234H
; push C0H
	movw	ax,_@KREG12
	push	ax
	movw	ax,_@KREG14
	push	ax
; push 40H
	movw	ax,_@KREG12
	push	ax
; pop C0H
	pop	ax
	movw	_@KREG14,ax
	pop	ax
	movw	_@KREG12,ax
; pop 80H
	pop	ax
	movw	_@KREG14,ax
; push BC
	push	bc
; pop HL
	pop	hl
; push PSW
	push	psw
; pop PSW
	pop	psw
; br AX
	br	ax
; br !sym
	br	!_f
; callf
	callf	!_f
; callt
	callt	[?f]
; run-time call
	call	!@@cumul
; run-time cprep
	callt	[_@cprep]
; run-time callt mode
	callt	[@@cumul]
; release 8
	pop	ax
	pop	ax
	pop	ax
	pop	ax
; release 8 option
	pop	ax
	pop	ax
	pop	ax
	pop	ax
; release 10 option
	movw	ax,hl
	addw	ax,#0AH
	movw	sp,ax
; release 9
	movw	ax,hl
	addw	ax,#09H
	movw	sp,ax
; release 9 option
	movw	ax,hl
	addw	ax,#09H
	movw	sp,ax
; release 12
	movw	ax,hl
	addw	ax,#0CH
	movw	sp,ax
; release 0
; ret
	ret
; nop
	nop
; retb
	retb
; brk
	brk
; ei
	ei
; di
	di
; reti
	reti
; sel RB0
	sel	rb0
; sel RB1
	sel	rb1
; sel RB2
	sel	rb2
; sel RB3
	sel	rb3
; ror4
	ror4	[hl]
; rol4
	rol4	[hl]
; adjba
	adjba
; adjbs
	adjbs
; halt
	halt
; stop
	stop
; switch data
	DB	034H
; mov1 CY,saddr.3
	mov1	CY,_x.3
; set1 saddr.3
	set1	_x.3
; clr1 saddr.11
	clr1	_x+1.3
; set1 bit variable
	set1	_b
; set1 sfr 1EH.3
	set1	S_FF1E.3
; set1 sfr 20H.3
	set1	PM0.3
; mov1 CY,sfr 1EH.3
	mov1	CY,S_FF1E.3
; and1 CY,sfr 20H.1
	and1	CY,PM0.1
; mov1 CY,sfr 0FF1EH.3
	mov1	CY,S_FF1E.3
; set1 sfr 0FF20H.3
	set1	PM0.3
; set1 A.5
	set1	a.5
; set1 CY
	set1	CY
; not1 CY
	not1	CY
; mov1 CY,[HL].2
	mov1	CY,[hl].2
; mov1 [HL].2,CY
	mov1	[hl].2,CY
; mov1 saddr.3,CY
	mov1	_x.3,CY
; mov1 sfr 20H.3,CY
	mov1	PM0.3,CY
; mov1 sfr 1EH.3,CY
	mov1	S_FF1E.3,CY
; mov1 A.4,CY
	mov1	a.4,CY
; bz 127
	bz	$L0150
; bz 128
	bnz	$$+5
	br	!L0151
; bnh short
	bc	$L0152
	bz	$L0152
; bh short
	bc	$$+4
	bnz	$L0153
; bnh long
	bc	$$+4
	bnz	$$+5
	br	!L0154
; bh long
	bc	$$+7
	bz	$$+5
	br	!L0155
; br long
	br	!L0156
; bc short
	bc	$L0157
; bnc long
	bc	$$+5
	br	!L0158
; bt sfr 1EH.3 short
	bt	S_FF1E.3,$L0159
; bf sfr 1EH.3 short
	bf	S_FF1E.3,$L0160
; bt sfr 20H.3 short
	bt	PM0.3,$L0161
; bt sfr 0FF1EH.3 short
	bt	S_FF1E.3,$L0162
; bf sfr 0FF1EH.3 short
	bf	S_FF1E.3,$L0163
; bf sfr 20H.3 long
	bt	PM0.3,$$+7
	br	!L0164
; bt sfr 1EH.3 long
	bf	S_FF1E.3,$$+7
	br	!L0165
; bf sfr 1EH.3 long
	bt	S_FF1E.3,$$+6
	br	!L0166
; bt A.5 short
	bt	a.5,$L0167
; bt saddr.3 short
	bt	_x.3,$L0168
; bf saddr.3 short
	bf	_x.3,$L0169
; bt saddr.3 long
	bf	_x.3,$$+7
	br	!L0170
; bt [HL].2 short
	bt	[hl].2,$L0171
; dbnz B short
	dbnz	b,$L0172
; dbnz B long
	dbnz	b,$$+4
	br	$$+5
	br	!L0173
; dbnz C displacement
	dbnz	c,$$+5
; dbnz saddr short
	dbnz	_x,$L0175
; dbnz saddr long
	dbnz	_x,$$+5
	br	$$+5
	br	!L0176
; sel RB3 by its other name
	sel	rb3
