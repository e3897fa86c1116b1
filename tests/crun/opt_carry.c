/* Carries and borrows across bytes and words: long sums and differences whose carry moves
   into the high word, unsigned comparisons whose result is a value, carries kept through
   a compare and a shift, rotate through the carry of a doubled byte. */
unsigned long ua = 0x0000FFFFUL, ub = 0x00000001UL, uc = 0xFFFFFFFFUL;
long la = -65536L, lb = 65535L;
unsigned u1 = 0x8000, u2 = 0x7FFF;
unsigned char b1 = 0x80, b2 = 0x81, b3 = 0;

unsigned long r_add, r_sub, r_wrap, r_mix;
long r_lneg, r_lsum;
int r_lt, r_ge, r_eq, r_cnt;
unsigned char r_dbl, r_dbl2, r_z1, r_z2;
unsigned r_sh;

static int below(unsigned a, unsigned b) { return a < b; }
static int atleast(unsigned long a, unsigned long b) { return a >= b; }

void main(void)
{
    unsigned char d;
    r_add = ua + ub;
    r_sub = ub - ua;
    r_wrap = uc + ub;
    r_mix = ua << 8;
    r_mix += uc >> 24;
    r_lneg = la - lb;
    r_lsum = la + lb + 1;
    r_lt = below(u2, u1) * 10 + below(u1, u2);
    r_ge = atleast(uc, ua) + atleast(ua, uc) * 2 + atleast(ub, ub) * 4;
    d = b1 + b1;
    r_eq = (d == 0) * 2 + ((unsigned)b1 + b1 == 0);
    d = b1;
    d += d;
    r_dbl = d;
    d = b2;
    d = d + d;
    if (d == 0)
        r_z1 = 1;
    else
        r_z1 = 2;
    d = b3;
    d += d;
    if (d)
        r_z2 = 3;
    else
        r_z2 = 4;
    r_dbl2 = (unsigned char)(b2 << 1) | (b2 >> 7);
    r_sh = (u1 >> 15) + (u2 << 1);
    for (d = 250; d != 4; d++)
        r_cnt++;
}
/* expect r_add: unsigned long = 0x10000 */
/* expect r_sub: unsigned long = 0xFFFF0002 */
/* expect r_wrap: unsigned long = 0 */
/* expect r_mix: unsigned long = 0xFFFF00 + 0xFF */
/* expect r_lneg: long = -131071 */
/* expect r_lsum: long = 0 */
/* expect r_lt: int = 10 */
/* expect r_ge: int = 5 */
/* expect r_eq: int = 2 */
/* expect r_dbl: unsigned char = 0 */
/* expect r_z1: unsigned char = 2 */
/* expect r_z2: unsigned char = 4 */
/* expect r_dbl2: unsigned char = 0x03 */
/* expect r_sh: unsigned = 1 + 0xFFFE */
/* expect r_cnt: int = 10 */
/* crun settings: default, a12+pn, a12+pv, a12+pc, a12+qr, a12+ql1, a12+ql4, a12+qc */
