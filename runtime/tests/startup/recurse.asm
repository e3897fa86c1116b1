; A runaway recursion with a stack check on every entry: _@chkstk must stop it at
; _@stkovf before the frame crosses _@STEND. DEPTH counts the entries.
	NAME	RECURSE
	PUBLIC	_main, DEPTH
	EXTRN	_@chkstk
REGS	DSEG	AT 0FEE0H
	DS	32
@@DATA	DSEG	UNITP
DEPTH:	DS	2
@@CODE	CSEG
_main:
REC:	MOVW	DE, #10
	CALL	!_@chkstk
	MOVW	AX, !DEPTH
	INCW	AX
	MOVW	!DEPTH, AX
	PUSH	AX
	PUSH	AX
	PUSH	AX
	PUSH	AX
	CALL	!REC
	RET
	END
