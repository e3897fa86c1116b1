/* A long stepped through a pointer (++/-- of a member behind ->, an element behind a
   pointer) while another pointer waits in BC: making room for the long in AX:BC must not
   spill the long's own pointer, or the step reads and writes through the other pointer.
   In a function with a frame, so that HL is taken. */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc */
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; long fl; unsigned long ful; };
struct rec gs = {0, 255, 21858, 30557u, -863636470L, 3443834415UL}, *ps = &gs;
long gal[3] = {-5L, 100000L, 7L}, *pl = gal + 1;
unsigned char gauc[2] = {200, 9}, *puc = gauc;
unsigned r_u;
unsigned long r_ul[4];
long r_l[2];

long calc(unsigned p0)
{
    long la[4] = {1L, 2L, 3L, 4L};
    r_u = (--ps->fu);
    r_ul[0] = (ps->fuc - (--ps->fl));
    r_ul[1] = (ps->fuc + (ps->ful++));
    r_l[0] = (puc[1] * (pl[0]--));
    r_l[1] = ((++pl[1]) - puc[0]);
    r_ul[2] = gs.fl;
    r_ul[3] = gs.ful;
    return la[p0 & 3];
}

void main(void)
{
    calc(1);
}
/* expect r_u: unsigned = 30556 */
/* expect r_ul: unsigned long[4] = {255 + 863636471, 255 + 3443834415, -863636471, 3443834416} */
/* expect r_l: long[2] = {900000, 8 - 200} */
/* expect gs: {char, unsigned char, int, unsigned, long, unsigned long} = 0, 255, 21858, 30556, -863636471, 3443834416 */
/* expect gal: long[3] = {-5, 99999, 8} */
/* expect gauc: unsigned char[2] = {200, 9} */
