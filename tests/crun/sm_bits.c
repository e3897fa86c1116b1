/* Static model: bits assigned from constants, other bits, chars and ints, and read back into
   chars, unsigned chars, ints and unsigned ints; casts between the five kinds. */
bit b0, b1, b2, b3, b4, b5;
char c = -2;
unsigned char uc = 0x80;
int i = 0x100;
unsigned int w = 3;
char rc;
unsigned char ruc;
int ri;
unsigned int rw;
char cc;
unsigned char cu;
int ci;
unsigned int cw;
void main(void)
{
    b0 = 1;
    b1 = b0;
    b2 = 0;
    b3 = (bit)c;
    b4 = (bit)uc;
    b5 = (bit)w;
    rc = b1;
    ruc = b0;
    ri = b1;
    rw = b3;
    cc = (char)i;
    cu = (unsigned char)c;
    ci = (int)uc;
    cw = (unsigned int)c;
}
/* expect b0: bit = 1 */
/* expect b1: bit = 1 */
/* expect b2: bit = 0 */
/* expect b3: bit = 0 */
/* expect b4: bit = 0 */
/* expect b5: bit = 1 */
/* expect rc: char = 1 */
/* expect ruc: unsigned char = 1 */
/* expect ri: int = 1 */
/* expect rw: unsigned = 0 */
/* expect cc: char = 0 */
/* expect cu: unsigned char = 0xFE */
/* expect ci: int = 0x80 */
/* expect cw: unsigned = 0xFFFE */
/* crun settings: a12+sm, a12+sm0, a12+sm16, a12+sm+cn, a12+sm+nq, a12+sm+asm, smoptions, a12, d16 */
