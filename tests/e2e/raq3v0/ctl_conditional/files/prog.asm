$PROCESSOR(q3v0a12)
; header comment
$TITLE('conditional assembly')
	$SET(FAST:FAST:WIDE)
	$RESET(WIDE)
FLAG	EQU	1
	CSEG
	$IF (FAST)
	DB	1		; taken
	$ELSE
	DB	2
	$ENDIF
	$IF (WIDE:UNKNOWN)
	DB	3
	$ELSEIF (SMALL)
	DB	4		; taken
	$ELSE
	DB	5
	$ENDIF
	$_IF FLAG - 1
	DB	6
	$IF (FAST)		; nested in a false part
	DB	7
	$ELSE
	DB	8
	$ENDIF
	$_ELSEIF FLAG
	DB	9		; taken
	$_ELSEIF 1
	DB	10
	$ENDIF
	$IF (BIG)
	DB	11
	$ENDIF
	$IF (UNKNOWN)
	DB	12
	$ELSE
	DB	13		; taken: UNKNOWN stays 0
	$ENDIF
	$NOCOND
	$IF (BIG)
	DB	14		; not listed under NOCOND
	$ENDIF
	$COND
	END
