/* Compound assignments and sums whose long or float right side (or left operand) waits in
   the argument area while the element's index is computed by a call, a long operation, a
   float conversion or a long or float increment; the sums' left operands are library
   products waiting for an element so indexed. */
/* crun settings: default, a12+qx1, a12+qx3, a12+qr, a12+qw2, d16+nq, d16+qx3+asm, b48+qr */
struct node { struct node *next; long value; unsigned char tag; unsigned char pad; };
struct node nodes[3] = {{0, 1L}, {0, 2100000L}, {0, 3L}};
long la[6] = {0, 2100000L, 0, 233333L, 699994L, 700006L};
long lb[8] = {4200000L, 700009L, 3500000L, 2800000L, 0, 350000L, 4900000L, 1400000L};
long ld[8], le[6];
long k = 700000L, l2 = 3L, k2 = 2L, lq = 4L, lq2 = 2L;
float fk = 1.5f, fq = 3.0f, fq2 = 4.5f, fv = 4.0f;
float fa[5] = {0, 0, 6.0f, 5.5f, 0};
int i1 = 1, j1 = 2;
long r1, r2, r3, r4, r5, r6, r7, r8;
float fr1, fr2;
int g_id(int x) { return x; }
void work(int i, int j) {
    char pad[3];
    pad[0] = 0;
    ld[g_id(i)] += k * l2;                /* ld[1] = 2100000 */
    ld[(int)(k2 * l2)] += k * l2;         /* ld[6] = 2100000 */
    ld[(int)fk + 1] -= k * l2;            /* ld[2] = -2100000 */
    ld[(int)(lq2++)] += k;                /* ld[2] = -1400000, lq2 = 3 */
    le[(int)fv] += k2;                    /* le[4] = 2 */
    le[(int)(fv++)] += k;                 /* le[4] = 700002, fv = 5.0 */
    r1 = (k * l2) + la[g_id(i)];          /* 4200000 */
    r2 = (k * l2) + la[(int)fk];          /* 4200000 */
    r3 = (k * l2) + lb[(int)(k2 * l2)];   /* 2100000 + 4900000 */
    r4 = (k * l2) - la[(int)(lq++)];      /* la[4] = 699994: 1400006, lq = 5 */
    r5 = (k * l2) + (long)(fv * 2.0f);    /* 2100010 */
    r6 = (k * l2) + nodes[g_id(i)].value; /* 4200000 */
    fr1 = (fk * fv) + fa[g_id(j)];        /* 7.5 + 6 = 13.5 */
    fr2 = (fk * fv) - fa[(int)(fq2++)];   /* fa[4] = 0: 7.5, fq2 = 5.5 */
    r7 = (k * l2) + (long)(fq++);         /* 2100003, fq = 4.0 */
    r8 = (k * l2) * (lq2++);              /* 2100000 * 3 = 6300000, lq2 = 4 */
}
void main(void) { work(i1, j1); }
/* expect ld: long[8] = {0, 2100000, -1400000, 0, 0, 0, 2100000, 0} */
/* expect le: long[6] = {0, 0, 0, 0, 700002} */
/* expect lq: long = 5 */
/* expect lq2: long = 4 */
/* expect fq: float = 4.0 */
/* expect fq2: float = 5.5 */
/* expect fv: float = 5.0 */
/* expect r1: long = 4200000 */
/* expect r2: long = 4200000 */
/* expect r3: long = 7000000 */
/* expect r4: long = 1400006 */
/* expect r5: long = 2100010 */
/* expect r6: long = 4200000 */
/* expect fr1: float = 13.5 */
/* expect fr2: float = 7.5 */
/* expect r7: long = 2100003 */
/* expect r8: long = 6300000 */
