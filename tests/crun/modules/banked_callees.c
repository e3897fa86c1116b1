/* Callees of banked_funcptr.c, placed in bank 1 by its mfbank setting. */
int bset(int v) { return v + 100; }
int bsum(int a, int b) { return a + b; }
char bchar(char c) { return c + 1; }
long blong(long x) { return x + 0x10001L; }
