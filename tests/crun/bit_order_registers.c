/* Ordered relations of two bit values that both sit in registers (results of & | ^ of
   bits, of a ?: and of calls): each operand's bit reaches CY or A without the other one
   overwriting it; every operator, both orders and both values; as values and as
   conditions. */
bit b0, b1, t, f;
unsigned char one = 1;
int r[16];
int n;
/* expect r: int[16] = {1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 1} */
/* expect n: int = 0x0F */
/* crun settings: default, a12+nc, d16+nc, a12+nc+nq, a12+asm+nc, smdefault, a12+sm+nc, smoptions */

bit get1(void)
{
    return t & f;
}

bit get0(void)
{
    return b1 & b0;
}

void main(void)
{
    b1 = one;
    t = one;
    f = one;
    r[0] = (b1 & b0) < (t | f);
    r[1] = (t | f) < (b1 & b0);
    r[2] = (t | f) > (b1 & b0);
    r[3] = (b1 & b0) > (t | f);
    r[4] = (b1 & b0) >= (t | f);
    r[5] = (t | f) >= (b1 & b0);
    r[6] = (t | f) <= (b1 & b0);
    r[7] = (b1 & b0) <= (t | f);
    r[8] = (t ^ b0) <= (f & t);
    r[9] = (t ^ b0) >= (f & t);
    r[10] = (t ^ b0) < (f & t);
    r[11] = (b1 ? b0 : t) > (b0 | b0);
    r[12] = get0() < get1();
    r[13] = get1() < get0();
    r[14] = get1() >= (b1 & b0);
    r[15] = (t | f) > get0();
    n = 0;
    if ((b1 & b0) < (t | f))
        n |= 1;
    if (!((t | f) <= (b1 & b0)))
        n |= 2;
    if (get1() > get0())
        n |= 4;
    if ((t ^ f) <= (b0 | b1))
        n |= 8;
    if ((t ^ f) > (b0 | b1))
        n |= 16;
}
