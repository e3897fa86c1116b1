/* Static model: bits of a short-direct byte assigned and toggled in place. */
sreg unsigned char fl = 0x0F;
unsigned char r;
void main(void)
{
    fl.3 ^= 1;
    fl.6 = 1;
    fl.0 = 0;
    r = fl;
}
/* expect r: unsigned char = (0x0F ^ 0x08 | 0x40) & ~1 */
/* crun settings: a12+sm, a12+sm+cn, a12+sm+nq, a12+sm+asm, smoptions, a12, d16 */
