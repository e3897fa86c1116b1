/* Multiplies, divides and takes remainders by powers of two, other constants and variables. Only
   regvars stores its results. */
int i;
unsigned u;
char c, d;
unsigned char uc, ud;
/* ZERO follows MINUS and so has the value -2. */
enum E { MINUS = -3, ZERO } e;
void products(void)
{
    i * 2;
    i * 256;
    i * 512;
    i * 1024;
    i * 4;
    i * 1;
    1 * i;
    i * 0;
    c * 4;
    c * 255;
    c * d;
    uc * ud;
    i / 2;
    u / 2;
    u / 256;
    u / 512;
    u / 1024;
    u % 8;
    u / 10;
    u % 10;
    u / uc;
    /* The divisor is 65535, so the quotient is 1 for u = 65535 and otherwise 0. */
    u / (unsigned)-1;
    uc / 3;
    uc % 3;
    uc / 4;
    uc % 4;
    c / d;
    c % d;
    i % 1;
    0 / i;
    /* Division truncates, so -3 gives -1, where an arithmetic shift gives -2. */
    e / 2;
    e % 2;
    e >> 1;
}
void regvars(void)
{
    register unsigned char r = uc;
    register char t = c;
    uc = r / (unsigned char)(uc + 1);
    c = t % (char)(d + 1);
}
