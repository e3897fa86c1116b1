/* Long and unsigned long arithmetic through the library: products and quotients that carry
   across words, mixed int/long expressions, shifts by variable counts, long arguments and
   results, a long accumulator in a loop. */
long gl = 123456789L, gm = -98765L;
unsigned long gul = 0xDEADBEEFUL;
int gi = -300;

long r_add, r_sub, r_mul, r_div, r_mod, r_mix, r_neg, r_shr, r_acc, r_call;
unsigned long r_umul, r_udiv, r_umod, r_ushr, r_shl, r_and, r_or, r_xor;
int r_cmp, r_trunc;

long scale(long v, int num, int den) { return v * num / den; }

unsigned long fib(int n)
{
    unsigned long a = 0, b = 1, t;
    while (n-- > 0) {
        t = a + b;
        a = b;
        b = t;
    }
    return a;
}

void main(void)
{
    long x = 70000L, y;
    unsigned long u = 4000000000UL;
    int n = 9, i;
    r_add = gl + x;
    r_sub = gm - gl;
    r_mul = x * gi;
    r_div = gl / gm;
    r_mod = gl % gm;
    r_mix = gi * 1000L + gi;
    r_neg = -gm + ~x;
    r_shr = gm >> n;
    r_umul = u * 3UL;
    r_udiv = gul / 1000UL;
    r_umod = gul % 65536UL;
    r_ushr = gul >> n;
    r_shl = 1UL << (n + 20);
    r_and = gul & 0x0F0F0F0FUL;
    r_or = gul | 0x00110000UL;
    r_xor = gul ^ u;
    r_cmp = (gl > x) + (gm < gi) * 2 + (u > gul) * 4 + ((unsigned long)gm > u) * 8;
    r_trunc = (int)(gl + 5);
    y = 0;
    for (i = 0; i < 20; i++)
        y += (long)i * i * i;
    r_acc = y;
    r_call = scale(gl, 3, 7) + (long)fib(40);
}
/* expect r_add: long = 123456789 + 70000 */
/* expect r_sub: long = -98765 - 123456789 */
/* expect r_mul: long = -21000000 */
/* expect r_div: long = -1250 */
/* expect r_mod: long = 539 */
/* expect r_mix: long = -300300 */
/* expect r_neg: long = 98765 - 70001 */
/* expect r_shr: long = -193 */
/* expect r_umul: unsigned long = 12000000000 % 4294967296 */
/* expect r_udiv: unsigned long = 3735928559 / 1000 */
/* expect r_umod: unsigned long = 0xBEEF */
/* expect r_ushr: unsigned long = 0xDEADBEEF >> 9 */
/* expect r_shl: unsigned long = 0x20000000 */
/* expect r_and: unsigned long = 0x0E0D0E0F */
/* expect r_or: unsigned long = 0xDEBDBEEF */
/* expect r_xor: unsigned long = 0xDEADBEEF ^ 4000000000 */
/* expect r_cmp: int = 1 + 2 + 4 + 8 */
/* expect r_trunc: int = 0xCD1A */
/* expect r_acc: long = 36100 */
/* expect r_call: long = 52910052 + 102334155 */
/* crun settings: default, a12+ql4, d16+ql4 */
