/* An unsigned int shifted right by 8 to 15 takes only its high byte, but stays an unsigned int
   for the operators around it: C's conversions must not see a byte promoted to a signed int.
   The default letters' c keeps char arithmetic in bytes (and shifts the word), so the settings
   take letters without it. */
/* crun settings: a12+nc, a12+nq, d16+nc, b48+nc, a12+asm+nc, smdefault+nc */
unsigned gu = 65535u, gv = 0x1234u;
unsigned char guc = 253;

long r_compl;
int r_neg, r_div;
unsigned r_sum, r_byte;
unsigned char r_char;

void main(void)
{
    r_compl = ~((gu >> 14) + guc);
    r_neg = ((gv >> 8) - 0x13) < 0;
    r_div = ((gv >> 12) - 2) / 3;
    r_sum = (gv >> 8) + (gu >> 15);
    r_byte = gv >> 8;
    r_char = gu >> 9;
}

/* expect r_compl: long = 65279 */
/* expect r_neg: int = 0 */
/* expect r_div: int = 21845 */
/* expect r_sum: unsigned = 19 */
/* expect r_byte: unsigned = 18 */
/* expect r_char: unsigned char = 127 */
