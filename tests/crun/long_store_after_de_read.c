/* A long stored through a pointer the register choice moved into DE, after a word was read
   through DE in the same statement (that read leaves DE on its last byte): the store starts
   at the element's first byte. */
/* crun settings: default, a12+nc, d16+nq */
long gl0 = -367965616L;
long gl1 = -1886975138L;
int gi1 = 17004;
int gai[4] = {-1, -23264, 255, 1620};
int *pi = gai + 1;
unsigned long gaul[4] = {2873711021UL, 32767UL, 3426753677UL, 3564062450UL};
long gal[2] = {1L, 2L};
int gk1 = 0, gk2 = 1;
unsigned long r0;
long r1;

void main(void)
{
    r0 = ((~(gl0 + gi1)) % (gaul[gk1] = (gl1 - pi[2])));
    r1 = ((gl0 - gi1) / (gal[gk2] = (gl1 + pi[1])));
}
/* expect gaul: unsigned long[4] = {2407990538, 32767, 3426753677, 3564062450} */
/* expect r0: unsigned long = 367948611 */
/* expect gal: long[2] = {1, -1886974883} */
/* expect r1: long = 0 */
