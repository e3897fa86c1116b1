/* A value read through a pointer and widened to a long for its store through another
   pointer (a local array's element, HL the frame's) while an outer operator's left operand
   waits in a pair: the widening spills the destination's pointer and leaves no pair for it
   to come back into; the value must not be stored through itself. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+ncnj, d16+nc */
unsigned gau[4] = {65535u, 45453u, 65535u, 48117u};
unsigned *pu = gau + 1;
int gai[2] = {-300, 7}, *pi = gai;
char gac[2] = {-5, 100}, *pc = gac;
long gl1 = -1399740776L;
unsigned char gk0 = 0, gk1 = 1;
int gfi = -15559;
long r_ne, r_lt;
int r_eq;
unsigned long r_la[2];
long r_lb[2];

void calc(int vi)
{
    long vl = 65535L;
    unsigned long la[2] = {3563698243UL, 2460900846UL};
    long lb[2] = {1L, 2L};
    r_ne = ((((*pu) << 1) != (la[gk0] = pu[2])) ? (((--vl), 2147483647UL) <= (gl1 - gfi)) : vi);
    r_eq = (((*pu) + 1) == (lb[gk1] = pi[1]));
    r_lt = (((*pi) ^ vi) < (lb[gk0] = pc[0]));
    r_la[0] = la[0];
    r_la[1] = la[1];
    r_lb[0] = lb[0];
    r_lb[1] = lb[1];
}

void main(void)
{
    calc(1);
}
/* expect r_ne: long = 1 */
/* expect r_eq: int = 0 */
/* expect r_lt: long = 1 */
/* expect r_la: unsigned long[2] = {48117, 2460900846} */
/* expect r_lb: long[2] = {-5, 7} */
