; NAME gives the module another name: the label named like the file is an ordinary public
$PROCESSOR(q3v0a12)
	NAME	BAR
	PUBLIC	FOO
	CSEG
FOO:	RET
	END
