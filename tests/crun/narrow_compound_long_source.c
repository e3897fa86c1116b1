/* A compound assignment to an int or a char whose right side is a long left in registers
   (an assignment's value, a ?: of longs): the destination is widened to the long, and its
   load must not push the right side away from where the library routine reads it; a long
   waiting for an outer operator stays where that operator finds it. */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc */
struct rec { char fc; int fi; unsigned long ful; };
struct rec gs = {1, -19539, 0UL}, *ps = &gs;
char gac[2] = {107, 9}, *pc = gac;
char gc0 = -2;
long gl0 = 5L;
int gai[2] = {0, 1}, gi = 1000;
unsigned gu = 60000u, gv = 7u;
char gc1 = 63;
long gl1 = 1939984575L;
unsigned long gaul[2] = {4294967295UL, 2147483647UL};
unsigned long r_ul;
int r_i[2];
char r_c;

int calc(int p0)
{
    int la[2] = {1, 2};
    r_i[0] = (ps->fi /= (gs.ful = (unsigned char)250));
    r_c = (*pc /= (gai[1] ? gc0 : gl0));
    r_i[1] = (gi %= (gai[0] ? gl0 : (long)gc0 * 7));
    gu -= (gai[1] ? 70000UL : 3UL);
    r_ul = ((gaul[1] + gv) / (gc1 %= (gl1++)));
    return la[p0 & 1];
}

void main(void)
{
    calc(1);
}
/* expect r_i: int[2] = {0x248F, 1000 % -14} */
/* expect r_c: char = -53 */
/* expect gs: {char, char, int, unsigned long} = 1, 0, 0x248F, 250 */
/* expect gac: char[2] = {-53, 9} */
/* expect gi: int = 1000 % -14 */
/* expect gu: unsigned = (60000 - 70000) & 0xFFFF */
/* expect r_ul: unsigned long = (2147483647 + 7) / 63 */
/* expect gl1: long = 1939984576 */
