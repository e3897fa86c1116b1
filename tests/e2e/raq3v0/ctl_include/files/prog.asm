$PROCESSOR(q3v0a12)
	CSEG
	$INCLUDE (first.inc)
	DW	ONE, TWO
	$INCLUDE ( Open.inc )
	DB	0FFH
	END
