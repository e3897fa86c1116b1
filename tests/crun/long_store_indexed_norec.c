/* In a norec function of two parameters the second lives in _@RTARG6-7, so the upper
   argument area is never free for a waiting long: a long stored into an indexed member or
   2-D element keeps its low word while the library multiply takes _@RTARG0-1, and a long or
   float compound assignment, whose right side waits in _@RTARG0-3, takes its destination's
   value into AX:BC; a word or byte multiply, divide or remainder computing the index takes
   _@RTARG0 while the long waits on the stack (both were refused with E0105); a compound
   assignment's long right side computed in AX:BC goes to _@RTARG0-3, never over the
   register variable in _@RTARG6-7 (the next index read that variable). */
/* crun settings: default, a12+qx1, a12+qx3, a12+qw2, d16+nq, d16+qx3+asm */
struct node { struct node *next; long value; unsigned char tag; unsigned char pad; };
struct node nodes[3];
long m[3][3];
long la[3];
long *lp = la;
long lx[8];
unsigned char u1 = 2, u2 = 3;
float fa[3] = {1.0f, 2.0f, 3.0f};
long k = 700000L, l2 = 3L;
float fk = 1.5f;
int i1 = 1, j1 = 2;

norec void stores(int i, int j) {
    nodes[i].value = k * l2;            /* 2100000 */
    m[i][j] = k / 7;                    /* 100000 */
    m[j][i] += k * l2;                  /* 2100000 */
    nodes[j].value = (k * l2) + m[i][j]; /* 2200000 */
}

norec void compounds(int i, int j) {
    la[j] += k * l2;                    /* 2100000 */
    la[i] -= k / l2;                    /* -233333 */
    m[i][i] -= l2 - k;                  /* 699997 */
    fa[j] += fk * fk;                   /* 5.25 */
    fa[i] -= fk * fk;                   /* -0.25 */
    fa[0] *= fk * fk;                   /* 2.25 */
}

norec void indexes(int i, int j) {
    lx[i * j + 3] = k * l2;             /* lx[5] = 2100000 */
    lx[j / i - 1] = k / l2;             /* lx[1] = 233333 */
    lx[j % 3 + 4] = k - l2;             /* lx[6] = 699997 */
    lx[(unsigned char)(u1 * u2) + 1] = k + l2;  /* lx[7] = 700003 */
    lx[(unsigned char)(u2 / u1) + 1] = k * 2;   /* lx[2] = 1400000 */
    lx[0] = k * l2 + lx[i * j + 3];     /* 4200000 */
}

norec void register_right(int i, int j) {
    lp[i] -= k + 1248L;                 /* la[1] = -233333 - 701248 */
    nodes[j / i].value -= k / l2;       /* nodes[2].value = 2200000 - 233333 */
}

void main(void) {
    stores(i1, j1);
    compounds(i1, j1);
    indexes(i1, j1);
    register_right(i1, j1);
}

/* expect nodes: {int,long,char,char}[3] = {{0,0},{0,2100000},{0,1966667}} */
/* expect m: long[3][3] = {{0,0,0},{0,699997,100000},{0,2100000,0}} */
/* expect la: long[3] = {0,-934581,2100000} */
/* expect fa: float[3] = {2.25,-0.25,5.25} */
/* expect lx: long[8] = {4200000, 233333, 1400000, 0, 0, 2100000, 699997, 700003} */
