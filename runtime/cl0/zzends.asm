; End labels of the data segments. The last member of cl0.lib: the linker reaches it only
; when no earlier member is needed, so every module with data comes before it.
	NAME	RENDS
	PUBLIC	_@R_INIT_E, _@R_INIS_E, _@INIT_E, _@INIS_E, _@DATA_E

@@R_INIT	CSEG	UNITP
_@R_INIT_E:
@@R_INIS	CSEG	UNITP
_@R_INIS_E:
@@INIT	DSEG	UNITP
_@INIT_E:
@@INIS	DSEG	SADDRP
_@INIS_E:
@@DATA	DSEG	UNITP
_@DATA_E:
	END
