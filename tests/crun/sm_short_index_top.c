/* Static model with -QW2: unsigned-char indexes from 128 into a short-direct byte array and
   word elements up to the end of the short direct RAM (FEDFH: the register banks follow),
   through the short-area index form. */
sreg char big[130];
sreg int top[15];
unsigned char x128 = 128, x129 = 129, x0 = 0, x14 = 14, x10 = 10;
char b0, b1, b2, b3;
int w0, w1, w2;
/* expect b0: char = -128 */
/* expect b1: char = 0x7F */
/* expect b2: char = -1 */
/* expect b3: char = 5 */
/* expect w0: int = -32768 */
/* expect w1: int = 0x7FFF */
/* expect w2: int = -2 */
/* The normal model keeps its own run-time words in the short direct area, so these arrays do
   not fit beside them there (the linker refuses the data segment): static model only. */
/* crun settings: a12+sm+qw2, d16+sm+qw2, b48+sm+qw2, a12+sm+qw2+asm, a12+sm+qw2+nq, a12+sm+qw2+cn, smoptions+qw2 */
void main(void)
{
    big[x128] = -128;
    big[x129 - 9] = 0x7F;
    big[x129] = -1;
    big[x0] = 5;
    top[x14] = -32767 - 1;
    top[x10] = 0x7FFF;
    top[x0] = -2;
    b0 = big[128];
    b1 = big[120];
    b2 = big[x129];
    b3 = big[x0];
    w0 = top[14];
    w1 = top[x10];
    w2 = top[x14 - 14];
}
