/* A long read through one pointer and stored through another (HL the frame's) while the
   word operand of an outer operator waits in DE: the source's pointer takes DE, so that word
   is pushed before the destination's pointer, which then comes back first for the store. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+ncnj, d16+nc */
long gl2 = 5L;
unsigned long gul1 = 3221190235UL, gul2 = 70000UL;
long *pl = &gl2;
unsigned long *pul = &gul2;
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; long fl; unsigned long ful; };
struct rec gs = {-1, 212, 1, 40717u, 255L, 2997593712UL}, *ps = &gs;
long r_mul;
int r_vi;

void calc(void)
{
    int vi = 6864;
    int la[2] = {1, 2};
    vi %= ((-237L) - gs.fi);
    r_mul = ((la[1] - vi) * ((gul1 - gs.ful) > ((*pl) = (*pul))));
    r_vi = vi + la[0];
}

void main(void)
{
    calc();
}
/* expect r_mul: long = 2 - 6864 % 238 */
/* expect r_vi: int = 6864 % 238 + 1 */
/* expect gl2: long = 70000 */
