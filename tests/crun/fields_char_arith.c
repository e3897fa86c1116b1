/* With char arithmetic (the default c letter) a bit-field that fits a byte counts as an
   unsigned char beside a small constant, so f - 5 stays a byte (0xFE) in both models;
   a field across two bytes is an unsigned int there too. */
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
/* expect r: unsigned[6] = 0xFE, 0x7F, 0, 0x7F, 0, 0x7FCE */
/* expect w: unsigned[4] = 0xFE, 0x7F, 0, 0x7FCE */
