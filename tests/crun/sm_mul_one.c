/* A product with the constant 1 (written, or folded from a ?:) is the word C makes of the
   operands: the other operand, a char or an unsigned char, is widened (kept as a byte, it
   was read as a word with a register or byte beside it). */
/* crun settings: a12+sm+nc, a12+sm16+nc, a12+sm+nc+nq, a12+sm+nc+asm, d16+sm+nc, a12+nc */
char gc = -3, gc1 = 10;
unsigned char guc = 255, guc2 = 200, pad = 0x55;
int gi = 528, gi0 = 0;
int r_char, r_uchar, r_cond, r_right, r_sub;

/* expect r_char: int = 100 - (-3) */
/* expect r_uchar: int = -(200 / 2) */
/* expect r_cond: int = 528 | 255 */
/* expect r_right: int = 255 + 528 */
/* expect r_sub: int = 10 - 100 */
/* expect gc1: char = 11 */

void main(void) {
    r_char = 100 - ((char)1 * gc);
    r_uchar = -((char)1 * (guc2 >>= 1));
    r_cond = gi | (((char)2 ? (unsigned char)1 : gi0) * guc);
    r_right = (guc * (char)1) + gi;
    r_sub = (gc1++) - ((char)1 * guc2);
}
