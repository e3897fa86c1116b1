/* A shift whose left (a ?: value, or the pointer of pul[3]) waits on the stack while its
   count is read through another pointer, with a long value pending beside it and HL the
   frame pointer: the left comes back into a pair before the shift reads it, not left on
   the stack while the count holds its own pair. */
char gac[4] = {67, 0, 2, -92};
char *pc = gac + 2;
int gi0 = 18203;
int gi1 = 2;
int *qi = &gi0;
unsigned char gauc[4] = {172, 228, 0, 139};
unsigned char *puc = gauc;
unsigned long gul1 = 3955558327UL;
unsigned long gaul[4] = {2800458478UL, 2147483648UL, 255UL, 2UL};
unsigned long *pul = gaul;
struct rec { char fc; unsigned char fuc; int fi; };
struct rec gs = {-9, 94, 7664}, *ps = &gs;
char gc0 = -1;
unsigned long r0, r1;
unsigned r2;
unsigned long r3;
/* expect r0: unsigned long = 2060 */
/* expect r1: unsigned long = 3578636815 */
/* expect r2: unsigned = 1 */
/* expect r3: unsigned long = 2147483774 */
/* crun settings: a12, a12+nc, a12+nc+nq, d16+nc, d16+nc+nq, b48+nc, a12+ncnj */
void f(void)
{
    unsigned long vul = 3918045784UL;
    /* 3578636815 is 0D54DAA0FH; 18203 << 2 keeps 1C6CH */
    r0 = (vul + gul1) & ((gi1 ? (*qi) : puc[0]) << ((*pc) & 15));
    r1 = vul + gul1;
}
unsigned char g(unsigned char p0, int p1, unsigned long p2)
{
    /* 2147483774 * (2 << 23) keeps 7E000000H, above gauc[0] */
    r2 = ((++p2) * (pul[3] << (ps->fc & 31))) >= gauc[((gauc[3] <= gc0)) & 3];
    r3 = p2;
    return p0;
}
void main(void)
{
    f();
    g(1, 2, 2147483773UL);
}
