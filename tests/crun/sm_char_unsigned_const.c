/* A char compared with an unsigned int constant that fits a char: C converts the char to
   unsigned, so a negative char is above the constant. Compared with a signed constant or an
   unsigned char one the comparison stays signed (both sides are promoted to int). */
/* crun settings: a12+sm+nc, a12+sm0+nc, a12+sm+nc+nq, a12+sm+nc+asm, d16+sm+nc, a12+nc */
char gm1 = -1, g5 = 5, gm128 = -128;
unsigned char r_unsigned[12], r_signed[6];

/* expect r_unsigned: unsigned char[12] = 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 */
/* expect r_signed: unsigned char[6] = 1, 1, 1, 1, 1, 0 */

void main(void) {
    r_unsigned[0] = (127u >= gm1);
    r_unsigned[1] = (gm1 <= 127u);
    r_unsigned[2] = (gm1 > 5u);
    r_unsigned[3] = (gm1 >= 0u);
    r_unsigned[4] = (gm1 > 0u);
    r_unsigned[5] = (gm128 > 127u);
    r_unsigned[6] = (127u >= g5);
    r_unsigned[7] = (g5 < 6u);
    r_unsigned[8] = (0u < gm128);
    r_unsigned[9] = (gm1 < 0u);
    r_unsigned[10] = (gm1 < 200u);
    r_unsigned[11] = (g5 > 5u);
    r_signed[0] = (gm1 < 5);
    r_signed[1] = (gm1 < (unsigned char)5);
    r_signed[2] = ((unsigned char)0 > gm128);
    r_signed[3] = (g5 >= (char)5);
    r_signed[4] = (gm128 <= -128);
    r_signed[5] = (gm1 >= 0);
}
