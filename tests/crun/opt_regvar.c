/* Register variables and parameters kept across calls: register locals in functions that
   call others (the callee's own register variables must not disturb the caller's),
   recursion with register locals, a parameter used once and one used many times, char
   register variables, and a function with many live values. */
int g_seed = 7;
int r_sum, r_fact, r_mix, r_once, r_many, r_chain, r_nest;
unsigned char r_bytes;
long r_long;

static int leaf(int a, int b) { return a * 3 - b; }

static int callee(int n)
{
    register int ci;
    int cacc;
    cacc = 0;
    for (ci = 0; ci < n; ci++)
        cacc += ci;
    return cacc;
}

static int caller(int n)
{
    register int t;
    int k;
    t = 100;
    for (k = 1; k <= n; k++)
        t += callee(k) + k;
    return t;
}

static int fact(register int n)
{
    int fm;
    fm = n - 1;
    if (n <= 1) return 1;
    return n * fact(fm) + 0 * fm;
}

static int once(int a, int b, int c) { return b; }

static int many(int a, int b)
{
    int s = a;
    s += b;
    s += a * b;
    s -= a - b;
    return s + a + b;
}

static unsigned char bytes(register unsigned char x, unsigned char y)
{
    register unsigned char z;
    z = x;
    z += y;
    z ^= leaf(x, y) & 0xFF;
    return z + x;
}

static int chain(int a)
{
    int b = a + 1, c = b * 2, d = c - a, e = d + b;
    int f = leaf(e, d);
    return a + b + c + d + e + f;
}

static long lsum(register int a, long b)
{
    register int li;
    long s = b;
    for (li = 0; li < a; li++)
        s += (long)li * 1000;
    return s;
}

void main(void)
{
    register int x;
    register char y;
    x = g_seed;
    y = 3;
    r_sum = caller(5);
    r_fact = fact(x);
    r_mix = x * 10 + y + leaf(x, y);
    r_once = once(1, 22, 3);
    r_many = many(x, y);
    r_bytes = bytes(0x81, 0x7F);
    r_chain = chain(x);
    r_long = lsum(70, 0x10000L);
    r_nest = caller(1);
}
/* caller(5): 100 + sum_k (k(k-1)/2 + k) = 100 + (0+1) + (1+2) + (3+3) + (6+4) + (10+5) */
/* expect r_sum: int = 135 */
/* expect r_fact: int = 5040 */
/* expect r_mix: int = 70 + 3 + 21 - 3 */
/* expect r_once: int = 22 */
/* many(7, 3): s = 7 + 3 + 21 - 4 = 27, + 10 */
/* expect r_many: int = 37 */
/* bytes: z = 0x81 + 0x7F = 0x00, ^ (0x183 - 0x7F = 0x104) & 0xFF = 0x04, + 0x81 */
/* expect r_bytes: unsigned char = 0x85 */
/* chain(7): b 8, c 16, d 9, e 17, f 51 - 9 = 42 */
/* expect r_chain: int = 7 + 8 + 16 + 9 + 17 + 42 */
/* expect r_long: long = 0x10000 + 1000 * (69 * 70 / 2) */
/* expect r_nest: int = 101 */
/* crun settings: a12+asm, a12+asm+nq, a12+asm+nj, a12+asm+pn, a12+asm+pv, a12+asm+pc, d16+asm, a12+qr, a12+qr+pn, a12+qr+pv */
