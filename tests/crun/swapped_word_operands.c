/* The low word of a long read back from its registers can come with its bytes exchanged
   (the long's words were stored in turn). Widened again into a long, or subtracted from a
   word in the frame byte by byte, it is straightened first: both stopped with C0101
   ("cg_iregload: unknown node id", "op_aluc:unknown id type"). */
/* crun settings: default, a12+nc, a12+nc+cn, d16+nc+nq, b48+nc, a12+asm+nc */
struct rec { char fc; long fl; };
struct rec gs = {1, 279219790L}, *ps = &gs;
long gl1 = 128L, *ql = &gl1;
unsigned long gaul[2] = {3445633478UL, 70000UL}, *pul = gaul;
unsigned long gul = 0x12345678UL;
unsigned long w1;
long w2, w3, w4, w5;
unsigned u1, u2;
void widen(void)
{
    unsigned long vul = 2444894031UL;
    w1 = (int)(++vul);
    w2 = (unsigned)(--(*ql));
}
long add_back(unsigned p0)
{
    long vl = 32767L;
    return (vl += (unsigned)(--ps->fl)) + p0;
}
void subtract(unsigned p1, int p2)
{
    w4 = (p1 -= (--(*pul)));
    u1 = p1;
    u2 = p2 - (unsigned)(gul++);
    w5 = (p2 - (unsigned)(--pul[1]));
}
void main(void)
{
    widen();
    w3 = add_back(2u);
    subtract(0x1234u, 100);
}
/* expect w1: unsigned long = 8016 */
/* expect w2: long = 127 */
/* expect gl1: long = 127 */
/* expect w3: long = 32767 + 0x8E4D + 2 */
/* expect gs: {char, char, long} = {1, 0, 279219789} */
/* expect w4: long = (0x1234 - 3445633477) & 0xFFFF */
/* expect u1: unsigned = (0x1234 - 3445633477) & 0xFFFF */
/* expect u2: unsigned = (100 - 0x5678) & 0xFFFF */
/* expect gul: unsigned long = 0x12345679 */
/* expect w5: long = (100 - 69999) & 0xFFFF */
/* expect gaul: unsigned long[2] = {3445633477, 69999} */
