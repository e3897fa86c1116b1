; A module assembled without a list: no absolute list either.
	NAME	QUIET
	PUBLIC	NOTHING
	CSEG
NOTHING:	RET
	END
