/* A pointer copied from BC into AX and pushed there, AX then read at once (the structure
   member's address is formed from it): the push may not take the pair straight from BC, or
   AX is left with an older value. Here the left operand of a long operator, a ?: of a long
   parameter, waits in the upper argument area while the right side reads ps->ful. */
/* crun settings: default, a12+nc, d16+nc */
int gai[4] = {32767, 31198, 0, -16302};
unsigned gu1 = 65535u;
long gl0 = -1645549884L;
long gal[4] = {974311123L, 32767L, 65536L, -1L};
long *pl = gal;
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; long fl; unsigned long ful; };
struct rec gs = {0, 169, 32767, 65535u, 1310726618L, 1280898154UL}, *ps = &gs;
unsigned long r[4];
char rc;

void calc(unsigned long p0)
{
    unsigned char vuc = 95;
    r[0] = (gai[3] ? p0 : gl0) % ((gu1 != 0) - (-ps->ful));
    r[1] = (gai[3] ? p0 : gl0) ^ ((gu1 != 0) - (-ps->ful));
    r[2] = (gai[2] ? p0 : gl0) ^ ((gu1 != 0) - (-ps->ful));
    r[3] = (gai[gu1 & 3] ? p0 : gl0) - ((pl != gal) - (-ps->ful));
    /* 4086463960 % 1280898154 is 0E87A09AH */
    rc = (gai[gu1 & 3] ? (+p0) : (vuc | gl0)) % ((pl != &gal[0]) - (-ps->ful));
}

void main(void)
{
    calc(4086463960UL);
}

/* expect r: unsigned long[4] = {4086463960 % 1280898155, 4086463960 ^ 1280898155, 2649417412 ^ 1280898155, 4086463960 - 1280898154} */
/* expect rc: char = -102 */
