/* Places variables at fixed addresses; bad is given a variable instead of a constant. */
__directmap int at30 = 0xFE30;
__directmap char at10 = 0xFF10;
__directmap char atf30 = 0xFF30;
int v;
__directmap int bad = v;
