/* A long or float library result waiting in the argument area while the index of the
   element it is stored at (or combined with) is computed by other library routines or a
   call: a word multiply, divide and remainder, byte ones, long operations, a float
   conversion, long and float increments, a long comparison and shift, a pointer difference
   and a function's result. Each routine takes its own operands in the area; the waiting
   value comes back unchanged. */
/* crun settings: default, a12+qx1, a12+qx3, a12+qr, a12+qw2, d16+nq, d16+qx3+asm, b48+qr */
struct node { struct node *next; long value; unsigned char tag; unsigned char pad; };
struct node nodes[4];
struct node *np = nodes;
long la[8], lb[8], lc[8];
long *lp = lb;
long k = 700000L, l2 = 3L, k2 = 2L, lq = 3L, lq2 = 2L;
float fk = 1.5f, fq = 2.0f, fq2 = 3.5f, fv = 4.0f;
float fa[8];
int i1 = 1, j1 = 2, four = 4;
unsigned char u1 = 2, u2 = 3;
long r1, r2, r3, r4, r5, r6, r7, r8;
float fr1, fr2;
int g_id(int x) { return x; }
void work(int i, int j) {
    char pad[3];
    pad[0] = 0;
    la[g_id(i)] = k * l2;                 /* la[1] = 2100000 */
    la[i * j + 1] = k / l2;               /* la[3] = 233333 */
    la[four / j + 2] = k - l2 * k2;       /* la[4] = 699994 */
    la[four % 3 + 4] = k + l2 * k2;       /* la[5] = 700006 */
    la[(unsigned char)(u1 * u2)] = k * k2;  /* la[6] = 1400000 */
    la[(unsigned char)(u2 / u1) + 6] = k % l2; /* la[7] = 1 */
    lb[(int)(k2 * l2)] = k * l2;          /* lb[6] = 2100000 */
    lb[(int)(k2 + l2)] = k / k2;          /* lb[5] = 350000 */
    lb[(int)(l2 / k2)] = k * k2;          /* lb[1] = 1400000 */
    lb[(int)fk] = k + 9;                  /* lb[1] overwritten: lb[1] = 700009 */
    lb[(int)(lq++)] = k * 4;              /* lb[3] = 2800000, lq = 4 */
    lb[(int)(fq++)] = k * 5;              /* lb[2] = 3500000, fq = 3.0 */
    lb[k2 > l2] = k * 6;                  /* lb[0] = 4200000 */
    lb[(int)(k >> 18) + 4] = k * 7;       /* k>>18 = 2 -> lb[6] = 4900000 */
    lc[(np + j + 1) - (np + i)] = k * l2; /* lc[2] = 2100000 (8-byte elements: isdiv) */
    np[i].value = k * l2;                 /* nodes[1].value = 2100000 */
    lp[i * j + 5] = k * k2;               /* lb[7] = 1400000 */
    fa[g_id(j)] = fk * fv;                /* fa[2] = 6.0 */
    fa[(int)fk + 2] = fk * fv;            /* fa[3] = 6.0 */
    fa[(int)(fq2++)] = fk + fv;           /* fa[3] = 5.5, fq2 = 4.5 */
    fa[(int)(k2 * l2)] = fk * 3.0f;       /* fa[6] = 4.5 */
}
void main(void) { work(i1, j1); }
/* expect la: long[8] = {0, 2100000, 0, 233333, 699994, 700006, 1400000, 1} */
/* expect lb: long[8] = {4200000, 700009, 3500000, 2800000, 0, 350000, 4900000, 1400000} */
/* expect lc: long[8] = {0, 0, 2100000} */
/* expect nodes: {int,long,char,char}[4] = {{0,0},{0,2100000},{0,0},{0,0}} */
/* expect fa: float[8] = {0, 0, 6.0, 5.5, 0, 0, 4.5, 0} */
/* expect fq: float = 3.0 */
