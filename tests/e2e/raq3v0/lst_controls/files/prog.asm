$PROCESSOR(q3v0a12)
$TITLE('a title that is longer than the twenty characters of its field')
	CSEG
	$SUBTITLE('first	part')
	DB	1
	$EJECT
	DB	2
	$NOLIST
	DB	3	; not listed
	DB	UNDEFINED	; listed: it has an error
	$LIST
; a long comment line that runs past the eighty columns of this list and wraps to more lines
	$SUBTITLE('second')
	$EJECT
	$EJECT
	DB	4
A1	EQU	1
A2	EQU	2
A3	EQU	3
A4	EQU	4
A5	EQU	5
A6	EQU	6
A7	EQU	7
A8	EQU	8
A9	EQU	9
	END
