/* A compound assignment whose long right side, an assignment's value held in AX:BC with its
   words exchanged, is pushed while the destination's address is formed from an index (an
   int result waiting in BC meanwhile): it comes back into the upper argument area for the
   library call instead of being read from the registers that now hold other values. */
/* crun settings: default, a12+nc, a12+nc+route */
long gl0 = 1902333408L;
unsigned gau[4] = {4650u, 0u, 65535u, 82u};
unsigned long gaul[4] = {1951996573UL, 256UL, 2147483648UL, 32767UL};
unsigned long *pul = gaul + 2;
unsigned long gul;
int gk1 = 3, gk2 = 2;
unsigned long r[2];

void calc(void)
{
    unsigned vu = 256u, vw = 300u;
    r[0] = (gl0 != 0) + (gau[gk1] %= ((*pul) = vu));
    r[1] = (gl0 != 0) + (gau[gk2] /= (gul = vw));
}

void main(void)
{
    calc();
}
/* expect r: unsigned long[2] = {83, 219} */
/* expect gau: unsigned[4] = {4650, 0, 218, 82} */
/* expect gaul: unsigned long[4] = {1951996573, 256, 256, 32767} */
/* expect gul: unsigned long = 300 */
