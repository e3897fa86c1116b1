/* A long (a ?: of a long and a widened unsigned) waiting in BC:DE for an outer ^ while
   the right operand's pointers need word registers, HL the frame's: a pair holding half of
   the long is spilled with its other half, never alone, so that the long comes back whole
   (the half left behind once made a later spill push another value as the long's low word). */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc, d16+nc+nq */
unsigned char gauc[4] = {255, 149, 23, 0};
int gai[4] = {-11693, 14506, 0, 16936};
long gal[4] = {-1L, -45402375L, 128L, 941561272L};
long *pl = gal + 1;
long gl1 = 1933572613L;
unsigned long gaul[4] = {1UL, 256UL, 3950281934UL, 32767UL};
unsigned long *pul = gaul + 1;
int gk1 = 2;
unsigned long r_mul;

unsigned long calc(void)
{
    unsigned vu = 149u;
    unsigned la[2] = {1u, 2u};
    return la[0] * ((pl - 1)[3] * ((gai[gk1] ? gl1 : vu) ^ ((*pul) = gauc[gk1])));
}

void main(void)
{
    r_mul = calc();
}
/* expect r_mul: unsigned long = (941561272 * (149 ^ 23)) & 0xFFFFFFFF */
/* expect gaul: unsigned long[4] = {1, 23, 3950281934, 32767} */
