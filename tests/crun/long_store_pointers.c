/* A long read through one pointer and stored through another, with HL the frame pointer:
   AX, BC and DE hold both pointers and the value. The source's pointer moves to DE before
   AX:BC is claimed for the value (the claim took the pointer's own register, read the value
   through the destination's pointer, or left it in DE: C0101 "long2char: illegal
   register", "set2larg: illegal register", "long2int: illegal register"), and the
   destination's pointer, spilled for the load, comes back before the store. */
/* crun settings: default, a12+nc, d16+nc, b48+nc, a12+nc+nq, a12+nc+cn, a12+asm+nc */
struct rec { char fc; long fl; };
struct rec gs = {-72, 255L}, *ps = &gs;
long gal[4] = {128L, 1L, 910551778L, (-1L)}, *pl = gal;
unsigned long gaul[4] = {2147483648UL, 32767UL, 2563634080UL, 4294967295UL};
unsigned long *pul = gaul + 2, *qul = gaul + 3;
unsigned long gul1 = 721553787UL;
int gk1 = 2, gk2 = 1, gi1 = 21547;
char gc1, r16;
int r13;
unsigned long r18, r19;
void to_char(unsigned char p0)
{
    r13 = (gc1 = (gal[gk1] = (pul + 1)[-2]));
}
void negated(int p0)
{
    r18 = -((*qul) = pl[1]);
}
void negated_quotient(char p0)
{
    r19 = (-(((*pul) = pl[2]) / gi1));
}
void to_int(unsigned p2)
{
    int vi = 26905;
    r16 = (((int)(gal[gk2] = ps->fl)) != (((char)-3 | p2) ^ (vi ^ gul1)));
}
void main(void)
{
    to_char(1);
    negated(2);
    to_int(3u);
    negated_quotient(4);
}
/* expect gal: long[4] = {128, 255, 32767, -1} */
/* expect gc1: char = -1 */
/* expect r13: int = -1 */
/* expect r18: unsigned long = 0x100000000 - 1 */
/* expect gaul: unsigned long[4] = {2147483648, 32767, 32767, 1} */
/* expect r19: unsigned long = 0x100000000 - 32767 / 21547 */
/* expect r16: char = 1 */
