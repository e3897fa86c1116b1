/* crun settings: default, a12+pa, a12+pp, a12+pb, a12+pr, a12+pn */
/* Repeated loads of the same constants and addresses in straight code (register value
   tracking), constants one apart whose load may become inc or dec only where no branch
   reads the flags, a switch on a char, long compares and bit tests in conditions. */
unsigned char g0, g1, g2, g3;
int w0, w1, w2;
long l0 = 70000L, l1 = 70001L;
unsigned char flags = 0x25;
unsigned char hits[6];

unsigned char r_g[4];
int r_w[3];
int r_sw, r_sd, r_lc, r_bits, r_loop, r_chain;
unsigned char r_hits[6];

static int classify(char c)
{
    switch (c) {
    case 'a':
        return 1;
    case 'b':
        return 2;
    case 'c':
    case 'd':
        return 3;
    case 100 + 1:
        return 4;
    default:
        return 9;
    }
}

static unsigned char next(unsigned char v)
{
    return v + 1;
}

void main(void)
{
    unsigned char a, b;
    int i;

    g0 = 5;
    g1 = 6;
    g2 = 6;
    g3 = 7;
    w0 = 0x1234;
    w1 = 0x1235;
    w2 = 0x1235;
    r_g[0] = g0;
    r_g[1] = g1 + g2;
    a = 6;
    b = 7;
    if (a == g1)
        b = 8;
    r_g[2] = b;
    a = 9;
    if (a == 10)
        a = 1;
    else
        a = 10;
    if (a == 10)
        a = 11;
    r_g[3] = a + next(a);
    r_w[0] = w0;
    r_w[1] = w1 + w2;
    r_w[2] = w0 - 1;

    r_sw = classify('a') + classify('b') * 10 + classify('d') * 100 + classify('e') * 1000;
    r_sd = classify('z');

    r_lc = 0;
    if (l0 < l1)
        r_lc |= 1;
    if (l1 > 65536L)
        r_lc |= 2;
    if (l0 == 70000L)
        r_lc |= 4;
    if (l0 != l1 - 1)
        r_lc |= 8;
    if (l0 >= 70001L)
        r_lc |= 16;

    r_bits = 0;
    if (flags & 0x01)
        r_bits |= 1;
    if (flags & 0x02)
        r_bits |= 2;
    if (flags & 0x04)
        r_bits |= 4;
    if (!(flags & 0x20))
        r_bits |= 8;
    if ((flags & 0x24) == 0x24)
        r_bits |= 16;

    r_loop = 0;
    for (i = 0; i < 6; i++) {
        a = 3;
        b = 4;
        if (i & 1)
            a = 4;
        hits[i] = a + b;
        r_loop += a;
    }
    for (i = 0; i < 6; i++)
        r_hits[i] = hits[i];
    a = 1;
    b = 2;
    a = a + b;
    b = 3;
    r_chain = (int)a * 100 + b;
}
/* expect r_g: unsigned char[4] = { 5, 12, 8, 23 } */
/* expect r_w: int[3] = { 0x1234, 0x246A, 0x1233 } */
/* expect r_sw: int = 1 + 20 + 300 + 4000 */
/* expect r_sd: int = 9 */
/* expect r_lc: int = 1 | 2 | 4 */
/* expect r_bits: int = 1 | 4 | 16 */
/* expect r_loop: int = 3 + 4 + 3 + 4 + 3 + 4 */
/* expect r_hits: unsigned char[6] = { 7, 8, 7, 8, 7, 8 } */
/* expect r_chain: int = 303 */
