/* An operand spilled while the other side of a shift was computed comes back into a pair
   whose other byte holds a value that could itself be spilled: bringing it back must not
   push anything (that push would lie above the entry being brought back, and the release
   would pop it for ever). */
/* crun settings: a12+nc, a12+nc+nq, d16+nc+nq */
struct rec { char fc; unsigned char fuc; int fi; };
struct rec gs = {(char)-1, (unsigned char)58, -24130}, *ps = &gs;
unsigned gu0 = 127u;
long gl0 = 65282L;
long gal[4] = {383614058L, -1L, 0L, 127L};
int r15;
char r16;

long calc(char p0, long p1)
{
    long *lp = gal + 3;
    r15 = ((p0 = (0x8000u >> (ps->fuc & 15))) << (((++gu0) | ((*lp) = gl0)) & 15));
    r16 = p0;
    return p1 + *lp;
}

long r0;

void main(void)
{
    r0 = calc(5, 7L);
}
/* expect r15: int = 128 */
/* expect r16: char = 32 */
/* expect gu0: unsigned = 128 */
/* expect gal: long[4] = {383614058, -1, 0, 65282} */
/* expect r0: long = 65289 */
