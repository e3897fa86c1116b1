/* Byte doubling, a rotate by one bit and unsigned comparisons, where the bit shifted out or the
   borrow decides the result. */
unsigned char d, r;
unsigned a, b;
int cmp;
void doubled(void) { d += d; if (d == 0) r = 1; }
/* With d = 0x81 the two halves are 0x02 and 0x01, so r becomes 0x03. */
void rot(void) { r = (unsigned char)(d << 1) | (d >> 7); }
/* Exactly one comparison holds, so cmp is 1 when a < b and 2 otherwise. */
void ucmp(void) { cmp = (a < b) + (a >= b) * 2; }
