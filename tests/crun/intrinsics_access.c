/* peek and poke: constant addresses inside the short direct area (even and odd words) and
   computed addresses of a global buffer outside it, each read back both ways. */
/* crun settings: default, sm4, sm0+asm, sm16+nq, sm4+d16 */
#pragma ACCESS
unsigned char buf[6];
unsigned char b1, b2, b3;
unsigned int w1, w2, w3, w4;
unsigned int at;
/* expect buf: unsigned char[6] = 0x11, 0x34, 0x12, 0, 0xCD, 0xAB */
/* expect b1: unsigned char = 0x5A */
/* expect b2: unsigned char = 0x11 */
/* expect b3: unsigned char = 0x5A */
/* expect w1: unsigned int = 0xBEEF */
/* expect w2: unsigned int = 0xCAFE */
/* expect w3: unsigned int = 0x1234 */
/* expect w4: unsigned int = 0xABCD */
void main(void)
{
    at = (unsigned int)buf;
    pokeb(0xFEA0, 0x5A);
    b1 = peekb(0xFEA0);
    b3 = *(unsigned char *)0xFEA0;
    pokew(0xFEA2, 0xBEEF);
    w1 = peekw(0xFEA2);
    pokew(0xFEA5, 0xCAFE);
    w2 = peekw(0xFEA5);
    pokeb(at, 0x11);
    b2 = peekb(at);
    pokew(at + 1, 0x1234);
    w3 = peekw(at + 1);
    pokew(at + 4, 0xABCD);
    w4 = peekw((unsigned int)buf + 4);
}
