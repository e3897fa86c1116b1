/* Bits as arms of ?: and as operands beside another bit, a char or an int: + - & | ^ and
   the relations, with the ?: on either side; bit relations, & | ^ and ! as operands;
   one-bit fields of a short-direct and of an ordinary structure; bit results of calls;
   ?: of bits as arguments and return values; bits from ?: stored and tested. Every value is
   what C gives (a bit reads 0 or 1). A bit value held in CY must survive the other
   operand's load into CY. */
int r[63];
bit b0, b1, t, f;
signed char c5 = 5, c4 = 4, c1 = 1, cm3 = -3;
unsigned char uc200 = 200;
int i300 = 300, im7 = -7, i1 = 1;
struct F { unsigned char f0 : 1; unsigned char f1 : 1; } mf;
sreg struct F sf;
unsigned char one = 1;
bit pickb(void)
{
    return b1 ? t : b0;
}
int twice(int x)
{
    return x + x;
}
int plusc(signed char c)
{
    return c + 10;
}
int sumi(void)
{
    return t + (f ? f : t);
}
bit cb0, cb1, cb2, cb3, cb4, cb5;
int n;
/* expect r: int[63] = {2, 2, 2, 1, 1, -1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 6, 4, -2, 4, 1, 5, 4, 1, 1, 1, 201, 199, 0, 301, -299, 1, 301, 301, 1, 1, 1, 1, 5, 300, 1, 0, 2, 1, 1, 2, 2, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 10, 2} */
/* expect cb0: bit = 0 */
/* expect cb1: bit = 1 */
/* expect cb2: bit = 0 */
/* expect cb3: bit = 1 */
/* expect cb4: bit = 0 */
/* expect cb5: bit = 1 */
/* expect n: int = 0x2D */
/* crun settings: default, a12+nc, d16+nc, a12+nc+nq, a12+asm+nc, smdefault, smoptions, a12+sm+nc, a12+sm+nq+nc */
void main(void)
{
    b1 = one;
    t = one;
    f = one;
    sf.f1 = one;
    mf.f0 = one;
    r[0] = t + (f ? f : t);
    r[1] = (f ? f : t) + t;
    r[2] = (b1 ? b1 : b0) + (b0 ? b0 : b1);
    r[3] = (b1 ? b1 : b0) - (b0 ? b1 : b0);
    r[4] = t - (b1 ? b0 : b1);
    r[5] = (b1 ? b0 : b1) - t;
    r[6] = (b1 ? b1 : b0) & t;
    r[7] = b0 | (b1 ? b0 : b1);
    r[8] = (b1 ? b1 : b0) ^ t;
    r[9] = t ^ (b0 ? b0 : b1);
    r[10] = (b1 ? b1 : b0) == t;
    r[11] = t != (b1 ? b0 : b1);
    r[12] = (b1 ? b0 : b1) < t;
    r[13] = t < (b1 ? b0 : b1);
    r[14] = (b1 ? b1 : b0) >= (b0 ? b1 : b0);
    r[15] = (b1 ? b1 : b0) + c5;
    r[16] = c5 - (b1 ? b1 : b0);
    r[17] = cm3 + (b0 ? b0 : b1);
    r[18] = (b1 ? b1 : b0) - cm3;
    r[19] = c5 & (b1 ? b1 : b0);
    r[20] = (b1 ? b1 : b0) | c4;
    r[21] = c5 ^ (b1 ? b1 : b0);
    r[22] = (b1 ? b1 : b0) < c5;
    r[23] = cm3 < (b1 ? b0 : b1);
    r[24] = c1 == (b1 ? b1 : b0);
    r[25] = (b1 ? b1 : b0) + uc200;
    r[26] = uc200 - (b1 ? b1 : b0);
    r[27] = (b0 ? b0 : b1) > uc200;
    r[28] = i300 + (b1 ? b1 : b0);
    r[29] = (b1 ? b1 : b0) - i300;
    r[30] = im7 & (b1 ? b1 : b0);
    r[31] = i300 | (b0 ? b0 : b1);
    r[32] = (b1 ? b1 : b0) ^ i300;
    r[33] = (b1 ? b1 : b0) < i300;
    r[34] = im7 < (b1 ? b0 : b1);
    r[35] = i1 == (b1 ? b1 : b0);
    r[36] = b1 ? b1 : c5;
    r[37] = b0 ? b1 : c5;
    r[38] = b1 ? i300 : b0;
    r[39] = b0 ? i300 : b1;
    r[40] = b1 ? (b0 ? b1 : b0) : b1;
    r[41] = (b1 ? (b0 ? b0 : b1) : b0) + (b0 ? t : (f ? f : b0));
    r[42] = t + (b1 == b0);
    r[43] = (b1 == t) + (b0 == f);
    r[44] = (b1 & t) + (f | b0);
    r[45] = (b1 ^ b0) + (t & f);
    r[46] = (b1 != b0) - (t == f);
    r[47] = (b1 < t) + (b0 < t);
    r[48] = !b0 + (f ? t : b0);
    r[49] = (f ? t : b0) + !b0;
    r[50] = (b1 ? sf.f1 : sf.f0) + t;
    r[51] = t + (b1 ? sf.f1 : sf.f0);
    r[52] = (sf.f1 ? sf.f1 : b0) + (sf.f0 ? b0 : sf.f1);
    r[53] = (b0 ? mf.f1 : mf.f0) + t;
    r[54] = mf.f0 + (b1 ? b1 : mf.f1);
    r[55] = (sf.f1 ? t : f) + mf.f0;
    r[56] = t + pickb();
    r[57] = pickb() + (f ? f : t);
    r[58] = (f ? f : t) + pickb();
    r[59] = twice((int)(b1 ? b1 : b0));
    r[60] = twice(t + (f ? f : t));
    r[61] = plusc((signed char)(b0 ? b1 : b0));
    r[62] = sumi();
    cb0 = b1 ? b0 : b1;
    cb1 = b0 ? b0 : b1;
    cb2 = t ^ (f ? f : t);
    cb3 = (b1 ? b0 : t) | (b0 ? t : f);
    cb4 = (b1 ? t : b0) & (b1 ? b0 : t);
    cb5 = !(b1 ? b0 : b1);
    n = 0;
    if (b1 ? b0 : b1)
        n |= 0x02;
    if (b1 ? t : b0)
        n |= 0x01;
    if (!(b0 ? t : b0))
        n |= 0x04;
    if ((f ? f : t) && (b1 ? t : b0))
        n |= 0x08;
    if ((b1 ? b0 : t) || (b0 ? t : b0))
        n |= 0x10;
    if ((f ? f : t) == (b1 ? t : b0))
        n |= 0x20;
}
