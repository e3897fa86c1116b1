/* functions of the extension table: 789 for a definition while the extension-table flag is
   off; 790 for one defined with callt */
#pragma EXT_TABLE 0x2000
#pragma EXT_FUNC ef 1
#pragma EXT_FUNC eg 2
int ef(void) { return 1; }
callt int eg(void) { return 2; }
