/* Compound assignments with constants: the cheaper forms (+= 1, += all ones, *= 1, &= 0 ...),
   the immediate forms on short-direct bytes and words, and - and ~ of chars and ints. */
/* crun settings: default, smdefault */
char c = 10;
unsigned char uc = 0x0F;
int i = 1000;
unsigned u = 0x00FF;
sreg char sc = 3;
sreg int si = 0x1234;
sreg unsigned su = 0xFFFF;
char c2 = 7;
int i2 = 9;
int neg, com;
unsigned char comuc;

void main(void)
{
    c += 255;
    c -= 1;
    uc |= 0xF0;
    uc &= 0x3C;
    uc ^= 0xFF;
    i += 1;
    i -= 0xFFFF;
    i *= 1;
    u ^= 0;
    u &= 0xFFFF;
    sc += 5;
    sc -= 2;
    sc ^= 0x81;
    si += 0x0100;
    si += 1;
    si -= 0x0234;
    su &= 0xFF00;
    su |= 0x000F;
    c2 *= 0;
    i2 %= 1;
    neg = -i;
    com = ~i;
    comuc = ~uc;
}
/* expect c: char = 8 */
/* expect uc: unsigned char = ((0x0F | 0xF0) & 0x3C) ^ 0xFF */
/* expect i: int = 1002 */
/* expect u: unsigned = 0x00FF */
/* expect sc: char = 6 ^ 0x81 */
/* expect si: int = 0x1101 */
/* expect su: unsigned = 0xFF0F */
/* expect c2: char = 0 */
/* expect i2: int = 0 */
/* expect neg: int = -1002 */
/* expect com: int = ~1002 */
/* expect comuc: unsigned char = 0xC3 ^ 0xFF */
