/* A long (or float) computed by a library routine waits in the argument area _@RTARG0-3
   while the address it is stored at is computed, and the element size (8, 6, 12 bytes)
   scales the index through the library multiply, which takes its operand in _@RTARG0-1:
   the waiting value's low word is kept. A member of an element of a structure array, of a
   6-byte structure, an element of a 2-D array, through a pointer with an index, as a
   compound assignment and as the left operand of a sum waiting for such an element. */
/* crun settings: default, a12+qx1, a12+qx3, a12+qr, a12+qw2, d16+nq, d16+qx3, d16+qr+asm, b48+nq, a12+route */
struct node { struct node *next; long value; unsigned char tag; unsigned char pad; };
struct node nodes[4];
struct node *np = nodes;
struct s6 { int a; long v; };
struct s6 a6[3];
long m[3][3];
float fm[2][3];
long k = 700000L, l2 = 3L;
float fk = 1.5f;
int i1 = 1, j1 = 2;
long r1, r2, r3;
float fr;

void loop(void) {
    int i;
    for (i = 0; i < 4; i++) nodes[i].value = 100000L * (i + 1);
}

void shapes(int i, int j) {
    a6[i].v = k * 3;                  /* 2100000 */
    a6[j].v = k - l2;                 /* 699997 */
    m[i][j] = k / 7;                  /* 100000 */
    m[j][i] += k * l2;                /* 2100000 */
    m[j][j] -= k / l2;                /* -233333 */
    m[0][i] = (k * l2) + m[i][j];     /* 2200000 */
    np[j].tag = 9;
    r1 = (k * l2) + np[i].value;      /* 2100000 + 200000 */
    r2 = (k * l2) - a6[j].v;          /* 2100000 - 699997 */
    fm[1][i] = fk * fk;               /* 2.25 */
    fm[0][j] += fk * 2.0f;            /* 3.0 */
    fr = (fk * fk) + fm[i][i];        /* 2.25 + 2.25 */
    r3 = m[i][j]++;                   /* 100000, then 100001 */
}

void main(void) {
    loop();
    shapes(i1, j1);
}

/* expect nodes: {int,long,char,char}[4] = {{0,100000},{0,200000},{0,300000,9},{0,400000}} */
/* expect a6: {int,long}[3] = {{0,0},{0,2100000},{0,699997}} */
/* expect m: long[3][3] = {{0,2200000,0},{0,0,100001},{0,2100000,-233333}} */
/* expect fm: float[2][3] = {{0,0,3.0},{0,2.25,0}} */
/* expect r1: long = 2300000 */
/* expect r2: long = 1400003 */
/* expect r3: long = 100000 */
/* expect fr: float = 4.5 */
