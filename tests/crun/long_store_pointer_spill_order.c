/* A long read through one pointer and stored through another, with HL the frame pointer and
   a word of the enclosing operator waiting in AX or BC: the destination's pointer and that
   word are both spilled for the load. The pointer was pushed first, so the word lay above it
   and the pointer could not come back: the store went through the value's low word and
   the stack was popped out of order (the function never returned). */
/* crun settings: default, a12+nc, d16+nc, a12+nc+nq, a12+asm+nc */
char gac[4] = {19, 0, 1, 122}, *pc = gac + 1;
int gi0 = -8524, gi1 = 5, gk2 = 2;
unsigned long gul0 = 115445377UL;
long gal[4] = {-89577867L, -1L, -386907580L, 1616440756L}, *pl = gal + 1;
long gl1 = 1652427193L, *ql = &gl1;
unsigned gau[4] = {26497u, 45447u, 26953u, 50911u}, *pu = gau + 1;
unsigned char gauc[4] = {255, 0, 255, 128};
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; long fl; unsigned long ful; };
struct rec gs = {-1, 255, -1, 39288u, 2L, 274475119UL}, *ps = &gs;
unsigned long gaul[4] = {7UL, 8UL, 9UL, 10UL}, *pul = gaul + 2;
char r1, r2;
int r1p, r2p, r3p;
unsigned long r3, r4;

/* The comparison's word waits in BC while the sum's right side is stored through pl. */
void compare_then_store(unsigned p0, int p1, int p2)
{
    char vc = 91;
    r1 = (((2147483647UL < gul0) + ((*pl) = ps->ful)) + ((vc ^ pc[1]) ? (p2 + gi0) : (p0 & p0)));
    r1p = p1;
}

/* The && result waits while the index's stored value is read through ps. */
void index_by_store(int p0)
{
    int vi = -1;
    r2 = (gau[((*ql) = ps->ful) & 3] + ((++gauc[2]) && (ps->fi == pu[-1])));
    r2p = p0 + vi;
}

/* A local's word waits while a long is copied between arrays through pointers. */
void copy_beside_word(int p0)
{
    int vi = 3;
    r3 = (vi ^ gi1) + (gal[gk2] = *pul);
    r4 = (p0 * vi) | (pl[2] = pul[1]);
    r3p = p0;
}

void main(void)
{
    compare_then_store(0, 97, 0);
    index_by_store(88);
    copy_beside_word(1);
}
/* expect r1: char = (274475119 - 8524) & 0xFF */
/* expect r1p: int = 97 */
/* expect gal: long[4] = {-89577867, 274475119, 9, 10} */
/* expect r2: char = -33 */
/* expect r2p: int = 87 */
/* expect gl1: long = 274475119 */
/* expect gauc: unsigned char[4] = {255, 0, 0, 128} */
/* expect r3: unsigned long = (3 ^ 5) + 9 */
/* expect r4: unsigned long = 3 | 10 */
/* expect r3p: int = 1 */
