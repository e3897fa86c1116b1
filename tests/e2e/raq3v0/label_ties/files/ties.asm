; labels and names EQU'd to them move with the automatic branches that become long before
; them in their own segment, wherever the EQU stands
$PROCESSOR(q3v0a12)
	EXTRN	EXT1
SA	CSEG
	BR	EXT1		; long: what follows moves by one byte
	BR	FWDA		; short
NX:	RET
NY	EQU	NX+1		; tied in SA through NX
FWDA:	DS	100
	BR	NX
	BR	NY
SB	CSEG
	BR	EXT1
	BR	EXT1
LB:	RET
NW	EQU	LB+1		; tied in SB
NZ	EQU	NX+2		; tied in SA through NX, read while SB is current
	BR	NW
	BR	NZ
	DS	120
MB:	RET
NV	EQU	$+1		; "$"-relative: tied in SB
	BR	NV
	BR	LB		; 130 bytes back: long
	DW	NX, NY, NZ, NW, NV
SC	CSEG
	DW	NX, NY, NZ, NW, NV, MB
	END
