/* Assignments between char, int and long that widen, narrow or pick out half of a long. */
unsigned char uc;
signed char sc;
int i;
long l;
unsigned u;
/* uc is extended with zeros, while the signed sc keeps its sign: -1 becomes the largest unsigned
   value. */
void widen(void) { i = uc; u = sc; l = uc; }
void narrow(void) { uc = i; sc = l; }
void word_of_long(void) { i = l >> 16; u = (unsigned)l; }
