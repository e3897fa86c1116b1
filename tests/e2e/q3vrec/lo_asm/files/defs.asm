; What the fixture unit calls: a plain routine, a callt routine through its table entry, a
; callf routine, the float negation routine, the stop routine and the work area it writes.
$PROCESSOR(q3v0a12)
	NAME	DEFS
	PUBLIC	_g, ?h, _k, @@frev, _stop, _@NRARG0

CT	CSEG	CALLT0
?h:	DW	HPLUS

CF	CSEG	FIXED
_k:	ADD	A, #2
	RET

	CSEG
_g:	MOV	A, #5
	RET
HPLUS:	ADD	A, #1
	RET
@@frev:	ADD	A, #10
	RET
_stop:	HALT

	DSEG	SADDR
_@NRARG0:	DS	2
	END
