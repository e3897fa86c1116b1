; A user library member with initialised and zeroed data.
	NAME	ULIB
	PUBLIC	_ulv, _ulz
@@R_INIT	CSEG	UNITP
	DW	4321H
@@INIT	DSEG	UNITP
_ulv:	DS	2
@@DATA	DSEG	UNITP
_ulz:	DS	2
	END
