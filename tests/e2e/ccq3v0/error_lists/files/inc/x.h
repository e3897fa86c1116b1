/* A valid declaration comes first, so the error falls on the second line of code. */
int hx;
int hb[-1];
