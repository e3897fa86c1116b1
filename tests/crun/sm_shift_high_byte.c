/* Static model: an unsigned int shifted right by 8 to 15 is worked on its high byte but stays
   an unsigned int for the operators around it (as an unsigned char it was promoted to a
   signed int: the complement shifted right arithmetically, compared and divided as signed).
   The operand in memory, in the short area (-SM16 locals) and in a register variable. */
/* crun settings: a12+sm+nc, a12+sm16+nc, a12+sm+nc+nq, a12+sm+nc+asm, d16+sm+nc, a12+nc */
unsigned gu = 0xC123, g1 = 1;
int gm1 = -1;
unsigned r_compl, r_cmp, r_div, r_neg, f_area, f_reg;

/* expect r_compl: unsigned = 0xFFFE >> 6 */
/* expect r_cmp: unsigned = 0 */
/* expect r_div: unsigned = (0xFFFF - 0xC1) / 3 */
/* expect r_neg: unsigned = (0xFFFF ^ 0x30) >> 12 */
/* expect f_area: unsigned = 0xFFFE >> 6 */
/* expect f_reg: unsigned = 1 */

void calc(unsigned p) {
    unsigned v = p;
    register unsigned w = p;
    f_area = (~(v >> 15)) >> 6;
    f_reg = ((w >> 8) - 0xC2) > 0x8000;
}

void main(void) {
    r_compl = (~(gu >> 15)) >> 6;
    r_cmp = (gu >> 8) - g1 < gm1 ? 0 : 1;
    r_div = (~(gu >> 8)) / 3;
    r_neg = (-(gu >> 10) - g1) >> 12;
    calc(gu);
}
