/* A lone file-scope int, zero at start, with no functions. */
int x;
