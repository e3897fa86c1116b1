/* Static model: a product or quotient computed before the address it is stored at, whose
   index the library multiply scales (6-byte elements, rows of 6 bytes): the value waits in
   a register the multiply's operands do not take. A member of an element of a structure
   array, an element of a 2-D array, through a pointer with an index, as a compound
   assignment and as the left operand of a sum with such an element. */
/* crun settings: smoptions, default */
struct s6 { int a; int v; char t; char pad; };
struct s6 a6[3];
struct s6 *sp = a6;
int m[3][3];
int k = 700, l2 = 3;
int i1 = 1, j1 = 2;
int r1, r2;

void shapes(int i, int j) {
    a6[i].v = k * l2;          /* 2100 */
    m[i][j] = k / 7;           /* 100 */
    m[j][i] += k * l2;         /* 2100 */
    sp[j].v = (k * l2) + m[i][j]; /* 2200 */
    sp[j].t = 5;
    r1 = (k / l2) - sp[i].v;   /* 233 - 2100 */
    r2 = m[i][j] * k;          /* 70000 mod 65536 = 4464 */
}

void main(void) {
    shapes(i1, j1);
}

/* expect a6: {int,int,char,char}[3] = {{0,0},{0,2100},{0,2200,5}} */
/* expect m: int[3][3] = {{0,0,0},{0,0,100},{0,2100,0}} */
/* expect r1: int = -1867 */
/* expect r2: int = 4464 */
