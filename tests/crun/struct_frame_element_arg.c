/* An element of an automatic array of structures passed by value: the copy pushed is the
   element's, read from the frame (the bytes below the stack were passed: random programs 532
   and 1297). */
/* crun settings: default, a12+nc, a12+nc+nq */
struct S0 { unsigned long f0; int f1; long f2; };
struct S1 { long f0; };
long r1, r2, r4;
int r3;
/* expect r1: long = 9 */
/* expect r2: long = 0x1D018875 + 5 */
/* expect r3: int = -2 */
/* expect r4: long = 0x12345678 */
static long f2(int a, long b, struct S0 p, int c) { return p.f2 + a + b + c; }
static unsigned long f0(struct S0 p) { return p.f0 + p.f1; }
static struct S1 g;
static int f9(long *q, struct S1 p, signed char k, long m)
{
    g = p;
    return (int)(k + m + (q != 0));
}
void main(void)
{
    const struct S0 l[2] = {{0x1D018875UL, 7, 0}, {5UL, -1, 9}};
    struct S1 m[4];
    int i = 1;
    m[0].f0 = 0x12345678L;
    m[1].f0 = -1;
    r1 = f2(0, 0L, l[1], l[1].f1 + 1);
    r2 = f0(l[0]) + f2(-1, 0L, l[i - 1], l[i].f1);
    r3 = f9(&r1, m[0], 4, -7L);
    r4 = g.f0;
}
