/* Word moves with register variables: a register pointer stepped after its old value is
   taken (p++, p--, by two), copies between register ints, and a register value that must
   survive a call. */
int src[6] = {11, 22, 33, 44, 55, 66};
int dst[6];
int r0, r1, r2, r3, r4, r5;
int *rp0;

int twice(int x)
{
    return x + x;
}

void main(void)
{
    register int *p;
    register int i;
    int *q;
    int n;

    p = src;
    q = dst;
    for (n = 0; n < 3; n++)
        *q++ = *p++;             /* dst 11 22 33 */
    r0 = *p;                     /* 44 */
    q = p--;                     /* q at src[3], p at src[2] */
    r1 = *q - *p;                /* 11 */
    p += 2;                      /* src[4] */
    r2 = *p;                     /* 55 */
    i = 300;
    n = i++;
    r3 = n + i;                  /* 601 */
    n = i--;
    r4 = n * 2 - i;              /* 302 */
    i = twice(i) + i;            /* 900 */
    r5 = i;
    rp0 = p;
}
/* expect dst: int[6] = {11, 22, 33} */
/* expect r0: int = 44 */
/* expect r1: int = 11 */
/* expect r2: int = 55 */
/* expect r3: int = 601 */
/* expect r4: int = 302 */
/* expect r5: int = 900 */
/* expect rp0: int * = &src + 8 */
/* crun settings: default, a12+ql3, a12+ql4, d16+ql1, a12+qh, b48+qh, a12+qw2, a12+qw2+asm */
