; RESULT at a fixed address in the internal RAM of every device used.
	NAME	DATA
	PUBLIC	RESULT
RES	DSEG	AT 0FD00H
RESULT:	DS	1
	END
