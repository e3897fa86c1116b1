/* Byte-by-byte stores of 16- and 32-bit values: constants and variables stored into
   locals, globals, short-direct words and through pointers; longs widened from chars and
   ints, copied between locals and reloaded after compares. */
/* crun settings: default, a12+pn, a12+qh, a12+ql4, a12+ql4+pn, d16+ql4 */
int gi = 0x1234;
unsigned gu = 0xFEDC;
unsigned char gc = 0xA5;
sreg int si;
long gl = 0x12345678L;
int r_int[6];
int r_fill[3];
long r_long[8];
int r_cmp[4];
unsigned char r_bytes[4];

static void fill(int *p, long *lp, unsigned char *bp, int v)
{
    p[0] = 0;
    p[1] = v;
    p[2] = (unsigned char)v;
    *lp = 0;
    lp[1] = v;
    lp[2] = 0x01020304L;
    bp[0] = (unsigned char)v;
    bp[1] = 0;
}

static int wcmp(int a, int b)
{
    int n = 0;
    if (a == b) n += 1;
    if (a < b) n += 2;
    if (a > 1000) n += 4;
    return n * 100 + a;
}

void main(void)
{
    int i, j;
    long l, m;
    unsigned char c;
    long ls[4];

    i = gi;
    j = i;
    r_int[0] = j;
    si = 0;
    r_int[1] = si;
    si = gu;
    r_int[2] = si;
    c = gc;
    i = c;
    r_int[3] = i;
    l = 0;
    r_long[0] = l;
    l = 0x11223344L;
    r_long[1] = l;
    l = c;
    r_long[2] = l;
    l = gu;
    r_long[3] = l;
    m = l;
    r_long[4] = m;
    m = gl;
    l = m;
    r_long[5] = l;
    fill(r_fill, ls, r_bytes, -2);
    r_long[6] = ls[1];
    r_long[7] = ls[2] + ls[0];
    r_int[4] = r_fill[1] + 1;
    r_int[5] = r_fill[2];
    r_cmp[0] = wcmp(5, 5);
    r_cmp[1] = wcmp(-7, 3);
    r_cmp[2] = wcmp(2000, 3);
    r_cmp[3] = wcmp(1, -1);
}
/* expect r_int: int[6] = {0x1234, 0, 0xFEDC, 0xA5, -1, 0xFE} */
/* expect r_fill: int[3] = {0, -2, 0xFE} */
/* expect r_long: long[8] = {0, 0x11223344, 0xA5, 0xFEDC, 0xFEDC, 0x12345678, -2, 0x01020304} */
/* expect r_cmp: int[4] = {105, 193, 2400, 1} */
/* expect r_bytes: unsigned char[4] = {0xFE, 0, 0, 0} */
