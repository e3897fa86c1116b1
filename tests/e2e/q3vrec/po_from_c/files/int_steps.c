/* Integer steps by small and larger constants, written both as assignments and as compound
   operators. */
int i, j;
unsigned u;
void incs(void) { i = i + 1 + 1; j += 1; j += 2; }
void decs(void) { i = i - 1; u -= 0x100; j = j - 2; }
/* Grouped from the left, this is (a + 200) + 300, a total of a + 500. */
int plus(int a) { return a + 200 + 300; }
