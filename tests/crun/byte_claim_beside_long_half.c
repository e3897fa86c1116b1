/* A byte claimed when every pair is taken, one of them by the low half of a long that waits
   for an outer operator (here a shift count while the shifted value and the long's high half
   hold the others, HL the frame's): the long is spilled whole. Pushed alone, the half left
   the long naming AX:BC over the byte, and the next claim found no pair (E0105). */
/* crun settings: a12+nc, a12+nc+nq, d16+nc, d16+nc+nq, a12+nc+ql3, b48+nc */
char gc0 = (char)-1;
unsigned char guc0 = 0;
long gl0 = 256L;
long r0;
unsigned char r1;
char r2;

unsigned long spilled(unsigned long p0, unsigned char p1, unsigned long p2) {
    unsigned vu = 60075u;
    unsigned long vul = 1UL;
    /* (256 << 14) | (2 << ((char)(-1 + 60075u) & 15)), the count (char)0xAA & 15 = 10 */
    r0 = (((gl0 + guc0) << 14u) | ((p1--) << ((gc0 += vu) & 15)));
    r1 = p1;
    r2 = gc0;
    return vul + p0 + p2;
}

void main(void) {
    spilled(1UL, 2, 3UL);
}

/* expect r0: long = 0x400800 */
/* expect r1: unsigned char = 1 */
/* expect r2: char = -86 */
