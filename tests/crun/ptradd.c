/* Pointer plus and minus an index for element sizes 1 to 1024: constant, unsigned char and
   int indexes, measured as the byte distance from the base (the scaling wraps at 64K as the
   target's 16-bit addresses do); elements read through computed addresses; differences of
   int pointers. */
struct S3 { char a[3]; };
struct S256 { char a[256]; };
struct S257 { char a[257]; };
struct S300 { char a[300]; };
struct S512 { char a[512]; };
struct S1024 { char a[1024]; };

char *p1 = (char *)0x1000;
int *p2 = (int *)0x1000;
struct S3 *p3 = (struct S3 *)0x1000;
long *p4 = (long *)0x1000;
struct S256 *p256 = (struct S256 *)0x1000;
struct S257 *p257 = (struct S257 *)0x1000;
struct S300 *p300 = (struct S300 *)0x1000;
struct S512 *p512 = (struct S512 *)0x1000;
struct S1024 *p1024 = (struct S1024 *)0x1000;

unsigned char i0 = 0, i1 = 1, i2 = 2, i200 = 200, i255 = 255;
int j3 = 3, jm2 = -2, j100 = 100;

int arr[5] = {10, -20, 30, 0x7FFF, -32768};
char carr[6] = {1, 2, 3, 4, 5, -6};
struct S3 trip[3] = {{{1, 2, 3}}, {{4, 5, 6}}, {{7, 8, 9}}};
int *pa = arr;
int *pe = &arr[4];
int *pf = &arr[3] + 1;
char *pc = carr + 5;
struct S3 *pt = &trip[2] - 1;

unsigned d1, d2, d3, d4, d5, d6, d7, d8, d9;
unsigned e1, e2, e3, e4, e5, e6, e7, e8, e9;
unsigned k1, k2, k3, k4, k5, k6, k7;
unsigned m1, m2, m3;
int v1, v2, v3, v4, v5, diff1, diff2, diff3;
char w1, w2, w3, w4, w5;
char *ps;

void main(void)
{
    /* unsigned char index */
    d1 = (char *)(p1 + i200) - p1;
    d2 = (char *)(p2 + i200) - p1;
    d3 = (char *)(p3 + i200) - p1;
    d4 = (char *)(p4 + i200) - p1;
    d5 = (char *)(p256 + i200) - p1;
    d6 = (char *)(p257 + i200) - p1;
    d7 = (char *)(p300 + i255) - p1;
    d8 = (char *)(p512 + i200) - p1;
    d9 = (char *)(p1024 + i200) - p1;
    /* int index */
    e1 = (char *)(p1 + jm2) - p1;
    e2 = (char *)(p2 + j100) - p1;
    e3 = (char *)(p3 + jm2) - p1;
    e4 = (char *)(p4 + j100) - p1;
    e5 = (char *)(p256 + j3) - p1;
    e6 = (char *)(p257 + j3) - p1;
    e7 = (char *)(p300 + jm2) - p1;
    e8 = (char *)(p512 + j100) - p1;
    e9 = (char *)(p1024 + j3) - p1;
    /* constant index, and minus */
    k1 = (char *)(p2 + 3) - p1;
    k2 = (char *)(p3 + 5) - p1;
    k3 = (char *)(p300 + 2) - p1;
    k4 = (char *)(p4 - 1) - p1;
    k5 = (char *)(p3 - i2) - p1;
    k6 = (char *)(p2 - j100) - p1;
    k7 = (char *)(p1 + i0) - p1;
    m1 = (char *)(i1 + p2) - p1;
    m2 = (char *)(j3 + p300) - p1;
    m3 = (char *)(p257 - i1) - p1;
    /* through memory */
    v1 = *(pa + j3);
    v2 = pa[i2];
    v3 = arr[i1];
    v4 = *(pe - 4);
    v5 = arr[j3 + 1];
    w1 = carr[i2];
    w2 = *(carr + j3 + 2);
    w3 = trip[i2].a[1];
    w4 = "abcdef"[j3];
    ps = "xyz" + i2;
    w5 = *ps;
    diff1 = pe - pa;
    diff2 = pa - pe;
    diff3 = &arr[3] - &arr[1];
}

/* expect d1: unsigned = 200 */
/* expect d2: unsigned = 400 */
/* expect d3: unsigned = 600 */
/* expect d4: unsigned = 800 */
/* expect d5: unsigned = 51200 */
/* expect d6: unsigned = 51400 */
/* expect d7: unsigned = 76500 - 65536 */
/* expect d8: unsigned = 102400 - 65536 */
/* expect d9: unsigned = 204800 - 3 * 65536 */
/* expect e1: unsigned = 65536 - 2 */
/* expect e2: unsigned = 200 */
/* expect e3: unsigned = 65536 - 6 */
/* expect e4: unsigned = 400 */
/* expect e5: unsigned = 768 */
/* expect e6: unsigned = 771 */
/* expect e7: unsigned = 65536 - 600 */
/* expect e8: unsigned = 51200 */
/* expect e9: unsigned = 3072 */
/* expect k1: unsigned = 6 */
/* expect k2: unsigned = 15 */
/* expect k3: unsigned = 600 */
/* expect k4: unsigned = 65536 - 4 */
/* expect k5: unsigned = 65536 - 6 */
/* expect k6: unsigned = 65536 - 200 */
/* expect k7: unsigned = 0 */
/* expect m1: unsigned = 2 */
/* expect m2: unsigned = 900 */
/* expect m3: unsigned = 65536 - 257 */
/* expect v1: int = 0x7FFF */
/* expect v2: int = 30 */
/* expect v3: int = -20 */
/* expect v4: int = 10 */
/* expect v5: int = -32768 */
/* expect w1: char = 3 */
/* expect w2: char = -6 */
/* expect w3: char = 8 */
/* expect w4: char = 'd' */
/* expect w5: char = 'z' */
/* expect diff1: int = 4 */
/* expect diff2: int = -4 */
/* expect diff3: int = 2 */
/* expect pe: int * = &arr + 8 */
/* expect pf: int * = &arr + 8 */
/* expect pc: char * = &carr + 5 */
/* expect pt: struct S3 * = &trip + 3 */
