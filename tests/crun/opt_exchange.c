/* Byte and word moves through A and X: char results widened and stored, the two bytes of
   an int swapped and recombined, char expressions whose operands meet in X and A, values
   kept across a call. */
unsigned char ua = 0x12, ub = 0xF0, uc3 = 7;
signed char sa = -3, sb = 100;
int iw = 0x1234, jw = -2;
unsigned uw = 0xABCD;

unsigned char r_lo, r_hi, r_mix, r_sum3;
int r_wide, r_swap, r_join, r_neg, r_sx;
unsigned r_u, r_hl;
char r_keep;

static unsigned char pick(unsigned char a, unsigned char b) { return a > b ? a - b : b - a; }

static int widen(signed char c) { return c; }

void main(void)
{
    unsigned char t;
    r_lo = uw & 0xFF;
    r_hi = uw >> 8;
    r_swap = (int)((uw << 8) | (uw >> 8));
    r_join = ((int)ua << 8) | ub;
    r_wide = (int)ua + ub;
    r_mix = (ua ^ ub) + uc3;
    r_sum3 = ua + ub + uc3;
    r_neg = -sa;
    r_sx = widen(sa) + widen(sb);
    r_u = (unsigned)ub * 2u + ua;
    t = pick(ua, ub);
    r_keep = t + pick(uc3, ua);
    r_hl = (unsigned)(iw >> 8) + (unsigned)(jw & 0xFF);
}
/* expect r_lo: unsigned char = 0xCD */
/* expect r_hi: unsigned char = 0xAB */
/* expect r_swap: int = 0xCDAB */
/* expect r_join: int = 0x12F0 */
/* expect r_wide: int = 0x102 */
/* expect r_mix: unsigned char = 0xE9 */
/* expect r_sum3: unsigned char = 0x09 */
/* expect r_neg: int = 3 */
/* expect r_sx: int = 97 */
/* expect r_u: unsigned = 0x1F2 */
/* expect r_keep: char = 0xDE + 0x0B */
/* expect r_hl: unsigned = 0x12 + 0xFE */
/* crun settings: default, a12+pn, a12+pv, a12+pc, a12+qr, a12+ql1, a12+ql4, a12+qc, smdefault, b48+mf, b48+mfsm */
