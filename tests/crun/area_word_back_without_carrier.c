/* A long shift's value waiting in the argument area is saved word by word while its count
   (a long compare's truth) is computed there; a long the outer + waits for holds AX:BC, the
   count ends in DE and HL is the frame pointer, so no pair is free to keep AX while a word
   comes back through it. The word and AX are exchanged byte by byte through A instead of
   giving up with E0105. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+ncnj, d16+nc, b48+nc, a12+asm+nc */
long gl0 = 65537L;
unsigned char guc0 = 133;
unsigned char *quc = &guc0;
long gal[4] = {65536L, 65537L, 2014309535L, -942558456L};
unsigned long gaul[4] = {3009859596UL, 0UL, 1UL, 4294967295UL};
unsigned long gul0 = 32767UL;
unsigned long *qul = &gul0;
int gk1 = 3;
unsigned char r0;
unsigned long r1;
/* expect r0: unsigned char = (133 + 362328878 + 4294967294) % 256 */
/* expect r1: unsigned long = 2014309535 */
/* expect gul0: unsigned long = 16383 */
/* expect gaul: unsigned long[4] = {3009859596, 0, 2, 0} */
void calc(void)
{
    long vl = -362328878L;
    char la[4] = {67, -78, -1, -32};
    /* (*quc - vl) waits while gaul[3]++ is shifted by (65537 != gal[3]) & 31, that is 1 */
    r0 = ((((*qul) >>= 1), ((*quc) - vl)) + ((gaul[gk1]++) << ((gl0 != gal[gk1]) & 31)));
    /* the same with the other index: 1 << (65537 != 2014309535) is 2, added to gal[2] - 2 */
    gk1 = 2;
    r1 = ((((*qul) |= 1), (la[0] - 67L)) + ((gaul[gk1]++) << ((gl0 != gal[gk1]) & 31))) +
         gal[2] - 2;
}
void main(void)
{
    calc();
}
