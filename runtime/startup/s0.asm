; C start-up module. Assembled twice: s0l.rel (with -dFIXAREA, reserving the standard
; library's fixed area) and s0.rel (without it). Linked first, so that its segments open
; every data segment of the program; the end labels come from the last member of cl0.lib.
; With -dSTATIC it is the static model's start-up (s0sml.rel, s0sm.rel, linked with
; cl0sm.lib): only the common area and the parameter work area, main's result in AX, and no
; stack check.
;
; Order of work after reset: register bank 0, SP = _@STBEG, the short direct RAM below the
; register banks (short direct data, bits, work areas) cleared, initialised data copied from
; ROM, @@DATA cleared, main called, main's BC kept in _@MAINBC, HALT.
$IF (STATIC)
$IF (FIXAREA)
	NAME	S0SML
$ELSE
	NAME	S0SM
$ENDIF
	PUBLIC	_@cstart, _@MAINAX
$ELSE
$IF (FIXAREA)
	NAME	S0L
$ELSE
	NAME	S0
$ENDIF
	PUBLIC	_@cstart, _@stkovf, _@MAINBC
$ENDIF
	PUBLIC	_@KREG00, _@KREG01, _@KREG02, _@KREG03, _@KREG04, _@KREG05, _@KREG06, _@KREG07
	PUBLIC	_@KREG08, _@KREG09, _@KREG10, _@KREG11, _@KREG12, _@KREG13, _@KREG14, _@KREG15
	PUBLIC	_@NRAT00, _@NRAT01, _@NRAT02, _@NRAT03, _@NRAT04, _@NRAT05, _@NRAT06, _@NRAT07
$IF (STATIC)
$ELSE
	PUBLIC	_@KREGP0, _@KREGP1, _@KREGP2, _@KREGP3, _@KREGP4, _@KREGP5, _@KREGP6, _@KREGP7
	PUBLIC	_@NRARG0, _@NRARG1, _@NRARG2, _@NRARG3
	PUBLIC	_@RTARG0, _@RTARG1, _@RTARG2, _@RTARG3, _@RTARG4, _@RTARG5, _@RTARG6, _@RTARG7
$ENDIF
	PUBLIC	_@R_INIT, _@INIT, _@R_INIS, _@INIS, _@DATA
$IF (FIXAREA)
	PUBLIC	_@LIBFIX
$ENDIF
	EXTRN	_main, _@STBEG
	EXTRN	_@R_INIT_E, _@R_INIS_E, _@DATA_E

; The short direct RAM that the start-up clears: from the start of the short direct area
; to the register banks.
SADBEG	EQU	0FE20H
SADEND	EQU	0FEE0H

@@VECT00	CSEG	AT 0
	DW	_@cstart

; Work areas of the generated code, 40 bytes (24 in the static model) in one even block of
; the short direct area.
@@WORK	DSEG	SADDRP
; An interrupt function that saves the whole pseudo-register block copies _@RTARG0 up to
; _@NRAT07 and the register variables after them as one piece: the order is the compiler's.
$IF (STATIC)
$ELSE
_@RTARG0:	DS	1
_@RTARG1:	DS	1
_@RTARG2:	DS	1
_@RTARG3:	DS	1
_@RTARG4:	DS	1
_@RTARG5:	DS	1
_@RTARG6:	DS	1
_@RTARG7:	DS	1
_@NRARG0:	DS	2
_@NRARG1:	DS	2
_@NRARG2:	DS	2
_@NRARG3:	DS	2
$ENDIF
_@NRAT00:	DS	1
_@NRAT01:	DS	1
_@NRAT02:	DS	1
_@NRAT03:	DS	1
_@NRAT04:	DS	1
_@NRAT05:	DS	1
_@NRAT06:	DS	1
_@NRAT07:	DS	1
_@KREG00:	DS	1
_@KREG01:	DS	1
_@KREG02:	DS	1
_@KREG03:	DS	1
_@KREG04:	DS	1
_@KREG05:	DS	1
_@KREG06:	DS	1
_@KREG07:	DS	1
_@KREG08:	DS	1
_@KREG09:	DS	1
_@KREG10:	DS	1
_@KREG11:	DS	1
_@KREG12:	DS	1
_@KREG13:	DS	1
_@KREG14:	DS	1
_@KREG15:	DS	1
$IF (STATIC)
$ELSE
; The register-variable words, by word number.
_@KREGP0	EQU	_@KREG00
_@KREGP1	EQU	_@KREG02
_@KREGP2	EQU	_@KREG04
_@KREGP3	EQU	_@KREG06
_@KREGP4	EQU	_@KREG08
_@KREGP5	EQU	_@KREG10
_@KREGP6	EQU	_@KREG12
_@KREGP7	EQU	_@KREG14
$ENDIF

; Start labels of the data segments (the compiler's aligned forms).
@@R_INIT	CSEG	UNITP
_@R_INIT:
@@R_INIS	CSEG	UNITP
_@R_INIS:
@@INIT	DSEG	UNITP
_@INIT:
@@INIS	DSEG	SADDRP
_@INIS:
@@DATA	DSEG	UNITP
_@DATA:

$IF (FIXAREA)
; The standard library's fixed area: empty until that library exists.
@@LFIX	DSEG	UNITP
_@LIBFIX:
$ENDIF

@@DATA	DSEG	UNITP
$IF (STATIC)
_@MAINAX:	DS	2
$ELSE
_@MAINBC:	DS	2
$ENDIF

@@LCODE	CSEG
_@cstart:
	SEL	RB0
	MOVW	SP, #_@STBEG
	; The short direct RAM below the register banks.
	MOVW	HL, #SADBEG
	MOV	A, #0
CLRS:	MOV	[HL], A
	INCW	HL
	XCHW	AX, HL
	CMPW	AX, #SADEND
	XCHW	AX, HL
	BNZ	$CLRS
	; Initialised short direct data, then initialised data, from their ROM copies.
	MOVW	DE, #_@INIS
	MOVW	HL, #_@R_INIS
CPYS:	MOVW	AX, HL
	CMPW	AX, #_@R_INIS_E
	BZ	$CPYSE
	MOV	A, [HL]
	MOV	[DE], A
	INCW	HL
	INCW	DE
	BR	CPYS
CPYSE:	MOVW	DE, #_@INIT
	MOVW	HL, #_@R_INIT
CPYI:	MOVW	AX, HL
	CMPW	AX, #_@R_INIT_E
	BZ	$CPYIE
	MOV	A, [HL]
	MOV	[DE], A
	INCW	HL
	INCW	DE
	BR	CPYI
	; Zeroed data.
CPYIE:	MOVW	HL, #_@DATA
CLRD:	MOVW	AX, HL
	CMPW	AX, #_@DATA_E
	BZ	$CLRDE
	MOV	A, #0
	MOV	[HL], A
	INCW	HL
	BR	CLRD
CLRDE:	CALL	!_main
$IF (STATIC)
	MOVW	!_@MAINAX, AX
$ELSE
	MOVW	AX, BC
	MOVW	!_@MAINBC, AX
$ENDIF
DONE:	HALT
	BR	DONE
$IF (STATIC)
$ELSE

; Where _@chkstk goes when a frame would cross _@STEND.
_@stkovf:
	HALT
	BR	_@stkovf
$ENDIF
	END
