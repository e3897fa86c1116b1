/* 32-bit stores whose high word the code passes through BC: constants with and without a
   zero high word, copies between locals and globals, halves of a long, long arithmetic
   through the run-time argument words, and longs passed to and returned from calls. */
long l0, l1, l2, l3, l4, l5, l6, l7;
unsigned long u0, u1;
struct pair { int lo; int hi; } s0;
struct rec { long v; int k; char c; } rc0, rc1;

long add3(long a, long b, long c)
{
    return a + b + c;
}

void main(void)
{
    long a, b;
    unsigned long u;
    struct rec r;

    l0 = 0x12345678L;
    l1 = 0x5678L;
    l2 = -1L;
    a = 0x00010000L;
    b = a;
    l3 = b + 1;                  /* 0x10001 */
    a = 100000L;
    b = a * 3;                   /* 300000 */
    l4 = b - a;                  /* 200000 */
    u = 0xFFFFFFFFUL;
    u0 = u + 2;                  /* 1 */
    u1 = u >> 4;                 /* 0x0FFFFFFF */
    s0.lo = (int)(l0 & 0xFFFF);
    s0.hi = (int)(l0 >> 16);
    l5 = add3(1L, 0x10000L, -2L);        /* 0xFFFF */
    l6 = add3(l0, l1, l2);               /* 0x1234ACEF */
    r.v = l6;
    r.k = 7;
    r.c = 'x';
    rc0 = r;
    rc1.v = 0;
    rc1.k = -1;
    l7 = a / 7 + b % 7;          /* 14285 + 1 */
}
/* expect l0: long = 0x12345678 */
/* expect l1: long = 0x5678 */
/* expect l2: long = -1 */
/* expect l3: long = 0x10001 */
/* expect l4: long = 200000 */
/* expect u0: unsigned long = 1 */
/* expect u1: unsigned long = 0x0FFFFFFF */
/* expect s0: {int, int} = {0x5678, 0x1234} */
/* expect l5: long = 0xFFFF */
/* expect l6: long = 0x1234ACEF */
/* expect rc0: {long, int, char} = {0x1234ACEF, 7, 'x'} */
/* expect rc1: {long, int, char} = {0, -1, 0} */
/* expect l7: long = 14286 */
/* crun settings: default, a12+ql3, a12+ql4, d16+ql1, a12+qh, b48+qh, a12+qw2, a12+qw2+asm */
