/* Longs shifted by counts that are long computations (sums, masks, a member through a
   pointer, an element), the shifted value itself computed: the count is evaluated first and
   narrowed to its byte, and the shifted value reaches the library routine intact. */
/* crun settings: default, a12+nc, d16+nq */
struct rec { long fl; unsigned long ful; } gs = {3L, 0x80000001UL}, *ps = &gs;
long gl0 = 2L, gl1 = 0x12345L;
unsigned long gul = 0x0F0F0F0FUL;
long gal[3] = {1L, 35L, 4L};
int gi0 = 5;
unsigned char k = 1;
unsigned long r_u[4];
long r_l[3];

void main(void)
{
    r_u[0] = (gs.ful | gl0) << (gi0 + gs.fl);             /* << 8 */
    r_u[1] = (gul + gl0) << (gl0 + 1);                    /* << 3 */
    r_u[2] = (ps->ful | gul) >> ((gl0 + gal[k]) & 31);    /* >> 5 */
    r_u[3] = (gul ^ 1UL) >> (gal[2] * gl0);               /* >> 8 */
    r_l[0] = (gl1 - 1L) >> (gl0 & 31);                    /* >> 2 */
    r_l[1] = (gl0 + gl0) << ((gal[1] + ps->fl) & 31);     /* << 6 */
    r_l[2] = (gl1 * 2L) >> (gl0 + gal[0]);                /* >> 3 */
}
/* expect r_u: unsigned long[4] = {0x00000300, 0x78787888, 0x04787878, 0x000F0F0F} */
/* expect r_l: long[3] = {0x48D1, 256, 0x48D1} */
