/* Updates globals by small constants, by a field store and by shifts. */
char g, h;
unsigned char u;
int w, w2;
unsigned z;
int *p;
volatile char vg;
struct { unsigned lo : 8, hi : 8; } s;

void f(void)
{
    g += 3;
    h = h - 1;
    u ^= 0x81;
    *(unsigned char *)0xF000 += 2;
    w = w + 2;
    w2 -= 2;
    w = w2 + 0;
    w2 = w2 + 1;
    p = (int *)5;
    vg += 1;
    s.hi = u;
    z = 0x1234;
    /* In 16 bits 0x1234 << 8 leaves 0x3400. */
    z = z << 8;
    /* Only the low seven bits of w2 survive a shift by nine in 16 bits. */
    w = w2 << 9;
}
