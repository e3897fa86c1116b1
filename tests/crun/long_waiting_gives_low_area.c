/* A long an outer operator waits for stands in the low argument area while a byte operand
   of a long & | ^ is widened there, the other operand already in the upper area. The
   waiting long is pushed from where it is; it was moved into the upper area, pushing the
   operand the library call then read its value in place of. */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc, b48+nc */
unsigned char guc1 = 0;
unsigned char guc2 = 6;
char gac[4] = {0, -69, 77, -1};
int gai[4] = {0, -32768, -14662, 1};
long gal[4] = {-1L, 256L, 965597728L, 1239939214L};
long *pl = gal + 1;
char r0, r1;
long r2;
void calc(void)
{
    char vc = 0;
    int la[4] = {24074, 30994, -32629, -1};
    long *lp = gal + 2;
    /* 0 - 256 - ((0 * -1) != (0 & -1)) */
    r0 = ((+(gai[0] - pl[0])) - ((vc * gac[3]) != (guc1 & lp[-2])));
    /* 0 - 256 - ((0 * -1) != (6 | 256)) */
    r1 = ((+(gai[0] - pl[0])) - ((vc * gac[3]) != (guc2 | lp[-1])));
    /* (1 - 965597728) + ((77 * 1) ^ (6 ^ 1239939214)) */
    r2 = ((gai[3] - pl[1]) + ((gac[2] * la[3] * -1) ^ (guc2 ^ lp[1])));
}
void main(void)
{
    calc();
}
/* expect r0: char = 0 */
/* expect r1: char = -1 */
/* expect r2: long = (1 - 965597728) + (77 ^ (6 ^ 1239939214)) */
