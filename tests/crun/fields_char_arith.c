/* With char arithmetic (the default c letter) a bit-field that fits a byte is worked in a
   byte beside a small constant only where the byte is all that counts: stored into an
   unsigned, shifted, compared or divided, f - 5 is the unsigned int C makes of it (0xFFFE)
   in both models, as a field across two bytes is. */
/* crun settings: a12, a12+nj, d16, b48, a12+asm, a12+sm, a12+sm+asm, d16+sm16 */
struct nib { unsigned int lo : 4; unsigned int hi : 12; } n = { 3, 100 };
struct nib *np = &n;
unsigned r[6], w[4];

void main(void)
{
    r[0] = n.lo - 5;
    r[1] = (n.lo - 5) >> 1;
    r[2] = n.lo - 5 < 0;
    r[3] = (n.lo - 5) / 2;
    r[4] = n.hi - 200 < 0;
    r[5] = (n.hi - 200) / 2;
    w[0] = np->lo - 5;
    w[1] = (np->lo - 5) >> 1;
    w[2] = np->hi - 200 < 0;
    w[3] = (np->hi - 200) >> 1;
}
/* expect r: unsigned[6] = 0xFFFE, 0x7FFF, 0, 0x7FFF, 0, 0x7FCE */
/* expect w: unsigned[4] = 0xFFFE, 0x7FFF, 0, 0x7FCE */
