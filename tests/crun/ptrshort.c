/* Element addresses of static int arrays in the short direct area under -QW2, indexed by an
   unsigned char: the short form must carry the doubling of an index of 128 or more and the
   low-byte sum into the high byte. */
/* crun settings: default, smdefault */
/* crun options: -qw2 */
sreg int sa[6] = {11, 22, 33, 44, 55, 66};
sreg int sb[2];
unsigned char i0 = 0, i2 = 2, i5 = 5, i127 = 127, i128 = 128, i200 = 200, i255 = 255;
unsigned d0, d1, d2, d3, d4, d5;
int v0, v1, v2;

void main(void)
{
    d0 = (char *)&sa[i0] - (char *)sa;
    d1 = (char *)&sa[i127] - (char *)sa;
    d2 = (char *)&sa[i128] - (char *)sa;
    d3 = (char *)&sa[i200] - (char *)sa;
    d4 = (char *)&sa[i255] - (char *)sa;
    d5 = (char *)&sb[i200] - (char *)sb;
    v0 = sa[i0];
    v1 = sa[i2];
    v2 = sa[i5];
}

/* expect d0: unsigned = 0 */
/* expect d1: unsigned = 254 */
/* expect d2: unsigned = 256 */
/* expect d3: unsigned = 400 */
/* expect d4: unsigned = 510 */
/* expect d5: unsigned = 400 */
/* expect v0: int = 11 */
/* expect v1: int = 33 */
/* expect v2: int = 66 */
