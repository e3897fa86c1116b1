/* with the extension-table flag: 791 for callt and callf definitions */
callt int ct(void) { return 1; }
callf int cf(void) { return 2; }
