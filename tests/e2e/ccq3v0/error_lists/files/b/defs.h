/* Same rule broken as in a/defs.h, under another name, so the two errors can be told apart. */
int db[-1];
