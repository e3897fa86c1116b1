/* Static model: the direct compound forms with constants on bytes, words, short-direct
   words, register pairs and words through a pointer, and the constant rules. */
char c = 0x70;
unsigned char u = 0x0F;
sreg int i = 0x1234;
sreg unsigned int w = 0x00FF;
sreg int sv = 0x00FE;
sreg int sv2 = 0x1200;
sreg int sv3 = 0x5A5A;
sreg char sc = 3;
int t = 0x4321;
int *pt;
int r_reg, r_one, r_zero, r_and, r_or;
int z1 = 77, z2 = 55, z3 = 99;
void main(void)
{
    register int rv = 0x0101;
    c += 0x10;
    c -= 3;
    c &= 0x3C;
    c |= 0x41;
    c ^= 0x0F;
    u += 0xF2;
    u ^= 0xFF;
    i += 0x0100;
    i -= 0x0034;
    i &= 0x0FF0;
    i |= 0x8001;
    i ^= 0x00F0;
    w += 0x0101;
    sv += 2;
    sv2 += 0x100;
    sv3 &= 0xFF00;
    sv3 |= 0x00FF;
    sc ^= 5;
    rv += 0x0200;
    rv -= 0x0011;
    rv &= 0xF0FF;
    rv |= 0x0808;
    r_reg = rv;
    pt = &t;
    *pt += 0x1111;
    *pt -= 0x0101;
    *pt &= 0x7FF7;
    *pt |= 0x0008;
    *pt ^= 0x0F00;
    z1 *= 0;
    z2 &= 0;
    z3 %= 1;
    r_one = 5;
    r_one *= 1;
    r_one /= 1;
    r_and = 0x5AA5;
    r_and &= 0xFFFF;
    r_or = 0x1234;
    r_or |= 0xFFFF;
}
/* expect c: char = ((((0x70 + 0x10 - 3) & 0x3C) | 0x41) ^ 0x0F) */
/* expect u: unsigned char = ((0x0F + 0xF2) & 0xFF) ^ 0xFF */
/* expect i: int = ((((0x1234 + 0x0100 - 0x0034) & 0x0FF0) | 0x8001) ^ 0x00F0) */
/* expect w: unsigned = 0x00FF + 0x0101 */
/* expect sv: int = 0x0100 */
/* expect sv2: int = 0x1300 */
/* expect sv3: int = 0x5AFF */
/* expect sc: char = 6 */
/* expect r_reg: int = (((0x0101 + 0x0200 - 0x0011) & 0xF0FF) | 0x0808) */
/* expect t: int = ((((0x4321 + 0x1111 - 0x0101) & 0x7FF7) | 0x0008) ^ 0x0F00) */
/* expect z1: int = 0 */
/* expect z2: int = 0 */
/* expect z3: int = 0 */
/* expect r_one: int = 5 */
/* expect r_and: int = 0x5AA5 */
/* expect r_or: int = -1 */
/* crun settings: a12+sm, a12+sm0, a12+sm16, a12+sm4+zm, a12+sm4+zm2, a12+sm+cn, a12+sm+nq, a12+sm+asm, smoptions, a12, d16 */
