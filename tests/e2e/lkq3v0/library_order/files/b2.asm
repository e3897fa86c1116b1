; G2: a data word of the second library; never needed.
$PROCESSOR(q3v0a12)
	NAME	B2
	PUBLIC	G2

	DSEG
G2:	DS	2
	END
