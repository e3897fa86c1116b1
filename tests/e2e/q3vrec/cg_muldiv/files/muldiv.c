/* *, / and % on chars, ints, longs and floats: shifts, masks, mulu and divuw, the library. */
unsigned char uc, ud;
signed char c, d;
int i, j;
unsigned u;
long l;
unsigned long ul;
float f, g;

void main(void)
{
    i = i * 2;
    i = i * 4;
    u = u / 256;
    u = u / 10;
    u = u % 16;
    u = u % 10;
    u = u / uc;
    u = uc * ud;
    uc = uc * ud;
    c = c / d;
    uc = uc / 10;
    uc = uc % 8;
    i = i / j;
    i = i % 7;
    u = (unsigned)(l * 8);
    u = (unsigned)(ul / 16);
    u = (unsigned)(l / 16);
    u = (unsigned)(l * 3);
    f = f * g;
    f = f / g;
}
