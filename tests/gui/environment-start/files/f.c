/* Returns the constant 6 and neither reads nor changes any state. */
int f(void) { return 6; }
