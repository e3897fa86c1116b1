/* The value of ++ and -- on bit-fields that are whole bytes or a whole word (8 bits at bit 0
   and at bit 8, 16 bits), wrapping at their width, directly, through a pointer and of an
   element indexed by a variable; the neighbours keep their values. */
/* crun settings: default, a12+nc, d16+nc+nq, smdefault */
struct w { unsigned int lo : 8, hi : 8; unsigned int all : 16; } G = { 1, 2, 0xFFFF }, T[2], *P = &G;
unsigned r[12];
int one = 1;

void main(void)
{
    r[0] = ++G.hi;
    r[1] = ++G.all;
    r[2] = --G.lo;
    r[3] = --G.all;
    r[4] = G.hi++;
    r[5] = G.lo--;
    G.hi = 255;
    r[6] = ++P->hi;
    r[7] = P->all++;
    r[8] = --P->lo;
    T[one].hi = 7;
    r[9] = ++T[one].hi;
    r[10] = --T[one].all;
    r[11] = T[one].lo++;
}
/* expect r: unsigned[12] = 3, 0, 0, 0xFFFF, 3, 0, 0, 0xFFFF, 0xFE, 8, 0xFFFF, 0 */
/* expect G: {unsigned char, unsigned char, unsigned} = 0xFE, 0, 0 */
/* expect T: unsigned[4] = 0, 0, 1 | 8 << 8, 0xFFFF */
