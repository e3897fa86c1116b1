/* Assignments to a char or unsigned char whose right side needs more than the low bytes of
   its word operands: relations, division, remainder, right shifts, and compound
   assignments, increments and decrements of a word whose new value is also stored. Only +,
   -, *, &, | and ^ may be worked in bytes; the rest must see the whole words. */
/* crun settings: a12+sm+nc, a12+sm0+nc, a12+sm+nc+asm, d16+sm+nc, a12+nc, smoptions+nc */

int gi = 276;
char gc = -106;
unsigned gu = 0x626B;
unsigned u1 = 0x626B, u2 = 0x626B, u3 = 0x01FF, u5 = 0x4321;
unsigned u6 = 0x0100;
int i4 = 1000;
char c4 = 1;

unsigned char r_rel, r_div, r_shr, r_shl_assign, r_inc, r_sum, r_sum_rel;
char r_mod, r_shr_assign, r_xor_assign, r_dec;
unsigned char f_rel, f_shl;
char f_dec;
unsigned f_p1;
int f_p0;

/* expect r_rel: unsigned char = 0 */
/* expect r_div: unsigned char = 92 */
/* expect r_mod: char = -61 */
/* expect r_shr: unsigned char = 0x26 */
/* expect r_shl_assign: unsigned char = 0xB0 */
/* expect u1: unsigned = 0x26B0 */
/* expect r_shr_assign: char = 0x13 */
/* expect u2: unsigned = 0x313 */
/* expect r_inc: unsigned char = 0 */
/* expect u3: unsigned = 0x200 */
/* expect c4: char = 101 */
/* expect r_xor_assign: char = 0x15 */
/* expect u5: unsigned = 0x5115 */
/* expect r_dec: char = -1 */
/* expect u6: unsigned = 0xFF */
/* expect r_sum: unsigned char = 0x55 */
/* expect r_sum_rel: unsigned char = 21 */
/* expect f_rel: unsigned char = 1 */
/* expect f_shl: unsigned char = 0xB0 */
/* expect f_p1: unsigned = 0x26B0 */
/* expect f_dec: char = -1 */
/* expect f_p0: int = 255 */

/* Parameters in registers and locals in the static areas as targets. */
void params(int p0, unsigned p1, unsigned char p2) {
    unsigned char v;
    char w;
    v = (p2 < p0);
    f_rel = v;
    f_shl = (p1 <<= 4);
    f_p1 = p1;
    w = --p0;
    f_dec = w;
    f_p0 = p0;
}

void main(void) {
    r_rel = (gc >= gi);
    r_div = gi / 3;
    r_mod = gu % 1000;
    r_shr = gu >> 4;
    r_shl_assign = (u1 <<= 4);
    r_shr_assign = (u2 >>= 5);
    r_inc = ++u3;
    c4 |= (i4 % 300);
    r_xor_assign = (u5 ^= 0x1234);
    r_dec = --u6;
    r_sum = gi + gu * 3;
    r_sum_rel = gi + (gc < gi);
    params(256, 0x626B, 255);
}
