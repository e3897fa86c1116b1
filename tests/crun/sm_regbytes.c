/* Static model: byte register variables in D and E assigned and combined with constants
   (two decrements for -= 2). */
char c = 9, r_a, r_b;
int k;
void main(void)
{
    register char ra = 3;
    register char rb;
    rb = c;
    ra += 0x10;
    rb -= 2;
    ra |= 0x40;
    rb ^= 0x0F;
    r_a = ra;
    r_b = rb;
}
/* expect r_a: char = (3 + 0x10) | 0x40 */
/* expect r_b: char = (9 - 2) ^ 0x0F */
/* crun settings: a12+sm, a12+sm+cn, a12+sm+nq, a12+sm+asm, smoptions, a12, d16 */
