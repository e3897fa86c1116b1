/* Bits from ?: stored and combined into bit, char and int destinations: compound
   assignments to bits (+= -= become ^=, *= &=) and to ints; a sum of two bits stored into a
   bit keeps bit 0; a ?: of bits as a switch value and as the condition of another ?:;
   parameters and register variables beside the ?: in both models; bit relations returned,
   passed and used as ?: arms and conditions beside ?: of bits. */
bit b0, b1, t, f;
bit cb0, cb1, cb2, cb3, cb4, cb5, cb6, cb7;
unsigned char one = 1;
signed char cc;
unsigned char ucc;
int ii, jj, sw, sw2, nn, pp, qq, rr;
int r[4];
int rel[12];
bit rb0, rb1;
/* expect cb0: bit = 0 */
/* expect cb1: bit = 1 */
/* expect cb2: bit = 0 */
/* expect cb3: bit = 1 */
/* expect cb4: bit = 0 */
/* expect cb5: bit = 1 */
/* expect cb6: bit = 0 */
/* expect cb7: bit = 1 */
/* expect cc: signed char = 7 */
/* expect ucc: unsigned char = 255 */
/* expect ii: int = 12 */
/* expect jj: int = 6 */
/* expect sw: int = 20 */
/* expect sw2: int = 30 */
/* expect nn: int = 5 */
/* expect pp: int = 103 */
/* expect qq: int = 42 */
/* expect rr: int = 2 */
/* expect r: int[4] = {1, 2, 0, 3} */
/* expect rel: int[12] = {0, 2, 1, 1, 2, 0, 1, 2, 1, 1, 1, 0} */
/* expect rb0: bit = 1 */
/* expect rb1: bit = 0 */
/* crun settings: default, a12+nc, d16+nc, a12+nc+nq, a12+asm+nc, smdefault, smoptions, a12+sm+nc, a12+sm+nq+nc */

int add3(int a, signed char c, int b)
{
    return a + (b1 ? c : b0) + (f ? f : t) + b;
}

int held(int a)
{
    register int k = a;
    return k + (f ? f : t) + (t ? t : f);
}

int twice(int x)
{
    return x + x;
}

int reli(void)
{
    return b1 == b0;
}

bit relb(void)
{
    return b1 != b0;
}

int condi(void)
{
    return b1 ? t : b0;
}

void relations(void)
{
    rel[0] = reli();
    rel[1] = twice((int)(b1 != b0));
    rel[2] = relb();
    rel[3] = condi();
    rel[4] = relb() + condi();
    rel[5] = (b1 == b0) && (f ? f : t);
    rel[6] = (b1 != b0) || (f ? f : t);
    rel[7] = (b1 != b0) + (f ? f : t);
    rel[8] = !(b1 == b0);
    rel[9] = (b1 ? (b1 != b0) : t);
    rel[10] = ((b1 != b0) ? t : b0);
    rel[11] = (f ? f : t) != (t ? t : f);
    rb0 = (b1 != b0) ^ (b0 ? b0 : b0);
    rb1 = (t ? t : f) & (b1 == b0);
}

void main(void)
{
    b1 = one;
    t = one;
    f = one;
    cb0 = (f ? f : t) + t;
    cb1 = one;
    cb1 += (b1 ? b0 : b1);
    cb2 = one;
    cb2 += (f ? f : t);
    cb3 = one;
    cb3 -= (b0 ? f : b0);
    cb4 = one;
    cb4 *= (b1 ? b0 : t);
    cb5 = b0;
    cb5 |= (f ? f : t);
    cb6 = one;
    cb6 ^= (t ? t : f);
    cb7 = one;
    cb7 &= (b1 ? t : b0);
    cc = 5;
    cc += (f ? f : t) + (t ? t : f);
    ucc = 0;
    ucc -= (b1 ? b1 : b0);
    ii = 10;
    ii += (f ? f : t) + (b1 ? t : b0);
    jj = 3;
    jj *= (f ? f : t) + t;
    switch (b1 ? t : b0) {
    case 0:
        sw = 10;
        break;
    case 1:
        sw = 20;
        break;
    }
    switch ((f ? f : t) + t) {
    case 1:
        sw2 = 10;
        break;
    case 2:
        sw2 = 30;
        break;
    default:
        sw2 = 40;
        break;
    }
    nn = ((f ? f : t) ? (b1 ? b0 : t) : t) ? 4 : 5;
    pp = add3(100, 1, (b0 ? b0 : t) + 0);
    qq = held(40);
    rr = 0;
    while ((f ? f : t) + rr < 3)
        rr++;
    r[0] = (b1 ? b1 : b0);
    r[1] = (b1 ? b1 : b0) + (b1 ? b1 : b0);
    r[2] = (b1 ? b1 : b0) - (b1 ? b1 : b0);
    r[3] = (b1 ? b1 : b0) + (b1 ? b1 : b0) + (b1 ? b1 : b0);
    relations();
}
