;
;   Tables of the panel library: the 138 decoder's outputs with one 0 and the 4511 BCD
;   decoder's segments a-g (bits 0-6) of the codes 0-15.
;
	NAME	TABLES
	PUBLIC	_panel_low_zero, _panel_segments

	CSEG
_panel_low_zero:
	DB	0FEH, 0FDH, 0FBH, 0F7H, 0EFH, 0DFH, 0BFH, 07FH
_panel_segments:
	DB	3FH, 06H, 5BH, 4FH, 66H, 6DH, 7CH, 07H, 7FH, 67H, 0, 0, 0, 0, 0, 0
	END
