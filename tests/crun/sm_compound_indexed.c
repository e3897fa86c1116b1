/* Compound shifts, products, quotients and remainders stored back into an element reached
   through a variable index (the element's address in HL, the index byte in C): the store goes
   to the element that was read, and a library call or a shift loop does not lose the index.
   Runs in both models. */
/* crun settings: smoptions+nc, a12+nc, d16+nc, a12+nq */
char ac[4] = {1, 2, 3, 4};
unsigned char au[4] = {0x81, 0x82, 0x83, 0x84};
int ai[4] = {100, 200, 300, 400};
unsigned char k3 = 3, k1 = 1, n2 = 2;
int j2 = 2;

void main(void)
{
    ac[k3] <<= 12;      /* 4 << 12 as int, stored back as char: 0 */
    ac[k1] <<= 3;       /* 16 */
    ac[j2] *= 3;        /* 9 */
    au[k3] >>= 9;       /* 0 */
    au[k1] >>= n2;      /* 0x82 >> 2 = 0x20 */
    au[j2] /= 5;        /* 0x83 / 5 = 26 */
    au[0] %= k3;        /* 0x81 % 3 = 0 */
    ai[k3] <<= n2;      /* 1600 */
    ai[k1] *= 7;        /* 1400 */
    ai[j2] %= 7;        /* 300 % 7 = 6 */
    ac[0] <<= k3;       /* 8 */
}
/* expect ac: char[4] = {8, 16, 9, 0} */
/* expect au: unsigned char[4] = {0, 0x20, 26, 0} */
/* expect ai: int[4] = {100, 1400, 6, 1600} */
