/* Static model: compound assignments through pointers and indexes in the middle of an
   expression, with values waiting in registers while the operation claims its own (division
   and remainder through the library, products, shifts by a variable count). */
int iv[4] = {1000, -7, 300, 0x1234};
unsigned uv[3] = {60000u, 7u, 0x8001u};
unsigned char cv[3] = {200, 9, 0x81};
int *ip = &iv[0];
unsigned *up = &uv[0];
unsigned char *cp = &cv[0];
int n3 = 3, n7 = 7, m2 = -2;
unsigned u9 = 9;
unsigned char k1 = 1, k2 = 2, k4 = 4;
int r0, r1, r2, r3, r4;
unsigned s0, s1;
unsigned char c0, c1;
/* expect r0: int = (5 + 6) * (1000 / 3) */
/* expect r1: int = (1000 / 3) % 7 - (-7 * -2) */
/* expect r2: int = 7 - (300 << 2) */
/* expect r3: int = (0x1234 >> 4) + 3 */
/* expect r4: int = 1000 / 3 */
/* expect s0: unsigned = 60000u / 9u + 7u % 7u */
/* expect s1: unsigned = (0x8001 * 3 + 7) & 0xFFFF */
/* expect c0: unsigned char = (200 / 9) + 9 % 4 */
/* expect c1: unsigned char = ((0x81 << 1) & 0xFF) */
/* expect iv: int[4] = {1000 / 3, 14, 300 << 2, 0x1234 >> 4} */
/* expect uv: unsigned[3] = {60000u / 9u, 0, (0x8001 * 3) & 0xFFFF} */
/* expect cv: unsigned char[3] = {200 / 9, 9 % 4, (0x81 << 1) & 0xFF} */
/* crun settings: a12+sm, d16+sm, b48+sm, a12+sm+nc, a12+sm+nq, a12+sm+cn, a12+sm+asm, a12+sm+qe, smoptions, a12, d16 */
void main(void)
{
    int a = 5, b = 6;
    r0 = (a + b) * (*ip /= n3);
    r1 = iv[0] % n7 - (iv[1] *= m2);
    r2 = n7 - (ip[2] <<= k2);
    r3 = (iv[3] >>= k4) + n3;
    r4 = iv[0];
    s0 = (*up /= u9) + (up[1] %= n7);
    s1 = (up[2] *= n3) + uv[1] * 0 + 7u;
    c0 = (*cp /= cv[1]) + (cp[1] %= k4);
    c1 = (cp[2] <<= k1);
}
