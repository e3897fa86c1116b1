/* A long waiting in a library routine's argument area for an outer relation while a call in
   the right operand (inside || or &&) spills it: brought back into the area from the
   register long it was popped into, it is stored there and is an area operand again (C0101
   "cg_lhalfload: unknown node id" without the optimising letters; random program 2957). */
/* crun settings: default, a12+nc, a12+nc+nq */
static long g1 = 5, g2 = -3, g3 = 0x12345678L;
static long *p = &g1, *q = &g2, *s = &g3;
static signed char one(void) { return 1; }
static int minus(void) { return -1; }
long r[6];
/* expect r: long[6] = {1, 0, 1, 1, 0, 0x12345678} */
void main(void)
{
    r[0] = (*p > (*p || (*p < one())));
    r[1] = (*q > (*q || (*q < one())));
    r[2] = (*s >= (*s && (*q != minus())));
    r[3] = (*q < (*p || (*s == one())));
    r[4] = (*s <= (*q && (*p > minus()))) + 0L;
    r[5] = (*s == *s) ? g3 : 0;
}
