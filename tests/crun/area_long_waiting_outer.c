/* A long waiting in the low argument area for an outer operator while the current long
   operation has its right operand in the upper area and widens its left into the low one:
   the waiting long goes to the stack, not into the upper area over the right operand (the
   library call then read the waiting long as its right operand). */
/* crun settings: a12+nc, a12+nc+nq, a12+ncnj, d16+nc+nq, b48+nc */
unsigned char guc1 = 15, guc2 = 3;
char gac[4] = {0, -69, 77, -1};
int gai[4] = {0, -32768, -14662, 1};
long gal[4] = {-1L, 256L, 965597728L, 1239939214L};
long *pl = gal + 1;
long r0, r1;

void outer_waits(void) {
    char vc = 0;
    long *lp = gal + 2;
    /* -256 - ((0 * -1) != (15 & -1)) */
    r0 = ((+(gai[0] - pl[0])) - ((vc * gac[3]) != (guc1 & lp[-2])));
    /* (-32768 - 965597728) + ((0 + 77) < (3 ^ 256)) */
    r1 = ((+(gai[1] - pl[1])) + ((vc + gac[2]) < (guc2 ^ lp[-1])));
}

void main(void) {
    outer_waits();
}

/* expect r0: long = -257 */
/* expect r1: long = -965630495 */
