/* A byte /= %= through a pointer whose right side is another byte through a pointer, while
   a pending value holds a pair: the destination's pointer is spilled while the right side is
   loaded, and must be back in its pair for the store (the quotient went through the right
   side's pointer). In a function with a frame, so that HL is taken. */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc */
struct rec { char fc; unsigned char fuc; int fi; };
struct rec gs = {-1, 255, 20126}, *ps = &gs;
char gc1 = 74;
unsigned char guc0 = 200, guc1 = 0, guc2 = 7;
char gac[4] = {0, 45, 30, 2};
char *qc = &gc1;
unsigned char *quc = &guc0, *qd = &guc2;
unsigned char gk0 = 0, gk1 = 1;
unsigned char r_c[2];
unsigned r_u;

unsigned calc(int p0)
{
    char vc = 56, vm = -1;
    int la[4] = {30842, 255, -16743, 27665};
    r_u = ((((*quc) /= (*qc)) + (gac[gk0] | vc)) << ((--guc1) & 15));
    r_c[0] = ((gac[gk1] /= ps->fc) < (guc2 * vm));
    r_c[1] = (((*qd) %= (*qc)) + (gac[gk0 + 2] - vc));
    return la[p0 & 3];
}

void main(void)
{
    calc(1);
}
/* expect r_u: unsigned = (2 + (0 | 56)) << 15 & 0xFFFF */
/* expect r_c: unsigned char[2] = {1, 7 + 30 - 56} */
/* expect gc1: char = 74 */
/* expect guc0: unsigned char = 2 */
/* expect guc1: unsigned char = 255 */
/* expect guc2: unsigned char = 7 */
/* expect gac: char[4] = {0, -45, 30, 2} */
