/* A long read through one pointer and stored through another while HL is the frame pointer
   and an outer operand waits in BC: the outer operand is spilled below the destination's
   pointer, so the pointer comes back for the store. */
char gc0 = (char)58;
char gac[4] = {(char)-98, (char)43, (char)-1, (char)-67};
char *pc = gac + 2;
unsigned long gaul[4] = {128UL, 4242979915UL, 4222151414UL, 255UL};
unsigned long *pul = gaul + 1;
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; long fl; unsigned long ful; };
struct rec gs = {(char)0, (unsigned char)255, (-1), 65535u, (-2147483647L - 1), 2147483647UL}, *ps = &gs;
unsigned r0;
long r1;
int r2;
/* expect r0: unsigned = 65535 */
/* expect r1: long = -2147483647L - 1 + 3 */
/* expect r2: int = 100 */
/* expect gaul: unsigned long[4] = {2147483647, 4242979915, -2147483647L - 1, 255} */
/* expect gc0: char = 59 */
/* crun settings: a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+asm+nc */
void f(void)
{
    char vc = (char)-63;
    long vl = 5L;
    int vi = 100;
    r0 = ((gac - pc) | (pul[-1] = ((++gc0), ps->ful)));
    r1 = ((gac - pc) + 5) + (pul[1] = ps->fl);
    r2 = vi;
}
void main(void)
{
    f();
}
