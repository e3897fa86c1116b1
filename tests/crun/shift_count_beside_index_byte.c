/* A variable shift count computed before the shifted value waits as a byte in X; the
   value's byte index is loaded into A and widened to a word while outer operands hold BC
   and DE and HL is the frame pointer. The count moves into the pair of an operand waited
   for further out (which is pushed) rather than being pushed with its own pair and its
   register handed to the index. */
/* crun settings: a12+nc, a12+ncnj, a12+nc+nq, d16+nc, b48+nc */
long gl0 = 32771L, gl1 = 10L;
unsigned char gauc[4] = {255, 128, 128, 200};
char gac[4] = {1, 2, 100, 3};
unsigned char *puc = gauc + 1;
unsigned char gk0 = 3, gk1 = 2;
unsigned r0;
int r1;
unsigned r2;

unsigned frame(void) {
    char vc = 120;
    long vl = 200L;
    unsigned la[4] = {20348u, 58919u, 46791u, 7720u};
    /* 30 ^ (1 * (200 << 3)) */
    r0 = ((unsigned)(vc >> 2u)) ^ ((vl >= (*puc)) * (gauc[gk0] << (gl0 & 15)));
    /* 60 - (1 * (100 >> 2)) */
    r1 = (vc >> 1) - ((vl >= (*puc)) * (gac[gk1] >> (gl1 & 7)));
    /* 120 + (0 * ...) */
    r2 = ((unsigned)vc) + ((vl < (*puc)) * (gauc[gk1] << (gl1 & 15)));
    return la[3];
}

void main(void) {
    frame();
}

/* expect r0: unsigned = 1630 */
/* expect r1: int = 35 */
/* expect r2: unsigned = 120 */
