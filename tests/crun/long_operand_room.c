/* A long operand of a library operator spilled while the other operand was computed (its
   pointer needed a pair while a pending relation held another): before the call it comes
   back to its registers, the value that took them moving to a free pair. */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc */
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; long fl; unsigned long ful; };
struct rec gs = {1, 0, 3, 6u, 5L, 6UL}, *ps = &gs;
unsigned char gauc[4] = {1, 2, 3, 4};
unsigned gu0 = 7u;
char r_c[3];

unsigned calc(unsigned long p0, unsigned long p1, long p2)
{
    unsigned vu = 2u;
    r_c[0] = (((gauc + 4) < gauc) < ((p1 = vu) ^ (gu0 = ps->fuc)));
    r_c[1] = (((gauc + 1) > gauc) + ((p0 = vu) | (gu0 = ps->fc)));
    r_c[2] = (((gauc + 4) == gauc) - ((p2 = vu) & (gu0 = ps->fu)));
    return (unsigned)p1;
}

void main(void)
{
    calc(1UL, 2UL, 3L);
}
/* expect r_c: char[3] = {1, 4, -2} */
/* expect gu0: unsigned = 6 */
