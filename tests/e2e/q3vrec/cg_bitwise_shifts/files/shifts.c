/* Shifts by constant and variable counts. */
unsigned char uc, n;
char c;
int i;
unsigned u;
unsigned long ul;

void main(void)
{
    u = u >> 8;
    /* The shift by 8 left at most 0xFF in u, so this one leaves 0. */
    u = u >> 12;
    u = u >> 3;
    i = i >> 3;
    i = i >> 8;
    i = i >> 15;
    i = i << 5;
    i = i << 12;
    u = u >> n;
    i = i >> n;
    i = i << n;
    c = c >> 2;
    c = c >> 5;
    uc = uc << 1;
    uc = uc >> n;
    /* Keeps the top 12 bits: 0x12345678 gives 0x123. */
    u = (unsigned)(ul >> 20);
}
