; Here the name taken from the file (USED) is a label of the source after NAME.
$PROCESSOR(q3v0a12)
	NAME	MODX
	PUBLIC	USED
	CSEG
USED:	RET
	END
