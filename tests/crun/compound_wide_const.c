/* Compound division and remainder of a byte or word by a constant whose low byte or word is
   1 (-255, 257, 0x10001): a quotient and remainder by the whole value, not the no-op and the
   0 of a division by 1; a product by such a constant does keep the low bits. */
unsigned char u1 = 128, u2 = 200, u3 = 200, u4 = 77;
signed char s1 = -100;
int i1 = 30000, i2 = -7;
unsigned w1 = 50000;
void main(void)
{
    u1 %= -255;
    u2 /= -255;
    u3 /= 257;
    u4 *= 257;
    s1 %= 257;
    i1 /= 0x10001L;
    i2 %= 0x10001L;
    w1 %= -65535L;
}
/* expect u1: unsigned char = 128 */
/* expect u2: unsigned char = 0 */
/* expect u3: unsigned char = 0 */
/* expect u4: unsigned char = 77 */
/* expect s1: signed char = -100 */
/* expect i1: int = 0 */
/* expect i2: int = -7 */
/* expect w1: unsigned = 50000 */
/* crun settings: a12+nc, a12+nq, a12+ncnj, d16+ncnl, b48+nc, a12+asm+nc */
