/* &, | and ^ on chars, ints and longs. */
unsigned char uc, ud;
char c;
int i, j, k;
unsigned u;
unsigned long ul;

void main(void)
{
    uc = uc & ud;
    uc = ud | 0x80;
    c = c ^ 0x0F;
    i = i & j;
    i = (i & j) | k;
    u = u ^ 0xFF00;
    i = j & 0xFF;
    u = (unsigned)(ul & 0xFFFF);
    /* The mask and shift select the high word: 0x12345678 gives 0x1234. */
    u = (unsigned)((ul & 0xFFFF0000) >> 16);
    /* Bit 16 lands in bit 0, so the result is odd. */
    u = (unsigned)((ul | 0x10000) >> 16);
    u = (unsigned)(ul ^ 0x1234);
    /* The cast drops the high word, leaving ul & 0x5678. */
    u = (unsigned)(ul & 0x12345678);
}
