/* A long compound assignment through a pointer whose right side is widened into the lower
   argument area while the type rules left the destination in the upper one: the upper area
   is the destination's, not an outer operator's waiting value, and is not brought back after
   the store (it would stand for a finished value and keep the area from the next long
   operand, which then read the old dividend). */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc+nq */
char gc1 = -1;
int gi1 = -30584;
char gac[4] = {-1, 98, -1, -1};
char *pc = gac + 2;
unsigned gu1 = 35374u;
unsigned *qu = &gu1;
long gal[4] = {0L, 2L, 0L, 0L};
long *pl = gal;
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; long fl; unsigned long ful; };
struct rec gs = {86, 58, -1, 61350u, -1L, 127UL}, *ps = &gs;
unsigned long r[5];
char rc;

void main(void)
{
    pl[0] = gi1;
    r[0] = ((*pl /= gc1) && (gs.fc <<= 3)) + ((pc[1] * ps->fl) * *qu);
    rc = gs.fc;
    pl[0] = gi1;
    r[1] = (*pl /= gc1) + (gac[3] * ps->fl);
    pl[0] = gi1;
    r[2] = (*pl /= gc1) + (gac[3] + ps->fl);
    pl[0] = gi1;
    r[3] = (*pl /= gi1) + (gac[3] * ps->fl);
    r[4] = gal[0];
}

/* expect r: unsigned long[5] = {35375, 30585, 30582, 2, 1} */
/* expect rc: char = -80 */
