/* A long ?: stored through a pointer while the left operand of an outer operator waits (HL
   the frame's): the ?: saves and restores the waiting value, its result comes back in BC:DE,
   and the destination's pointer, loaded after it, takes AX. The store exchanges the pointer
   into DE rather than asking for a pair that is not there; pointers with an offset (an
   element past the first, a structure's field) step DE to it. */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+asm+nc */
unsigned long gaul[4] = {2030328046UL, 2UL, 938346861UL, 2147483648UL};
unsigned long *pul = gaul + 2;
long gal[3] = {1L, -2L, 3L}, *pl = gal;
struct rec { char fc; unsigned char fuc; int fi; long fl; unsigned long ful; };
struct rec gs = {(char)-1, (unsigned char)59, 13801, -373428019L, 742466744UL}, *ps = &gs;
unsigned char guc = 59;
int gi = 7605;
int r_and;
long r_add, r_sub, r_fld;
unsigned long r_or;
/* expect r_and: int = 2 */
/* expect r_add: long = 7608 + 2000000000 */
/* expect r_sub: long = 7 - -65536 */
/* expect r_or: unsigned long = 0x1FFFFFFFUL | 79 */
/* expect r_fld: long = 7606 - 100000 */
/* expect gaul: unsigned long[4] = {2030328046, 2, 162, 0x1FFFFFFF} */
/* expect gal: long[3] = {1, 2000000000, -65536} */
/* expect gs: {char, unsigned char, int, long, unsigned long} = -1, 79, 13801, -100000, 742466744 */
/* expect guc: unsigned char = 79 */

void calc(char p0, long p1, char p2)
{
    r_and = ((guc *= (char)-3) & ((*pul) = (p1 ? p2 : 162UL)));
    r_add = ((gi + 3) + (pl[1] = (p0 ? 2000000000L : p1)));
    r_sub = ((p2 + 8) - (pl[2] = (p1 ? p1 : -65536L)));
    r_or = ((gs.fuc = guc) | (pul[1] = (p2 ? 0x1FFFFFFFUL : 5UL)));
    r_fld = ((gi - p2) + (ps->fl = (p0 ? -100000L : p1)));
}

void main(void)
{
    calc(1, 0L, -1);
}
