/* An unsigned int masked by a small constant is computed in a byte but stays an unsigned int
   for the operators around it: compared with a negative int, the int converts to unsigned.
   The default letters' c keeps char arithmetic in bytes (the word is masked), so the settings
   take letters without it. */
/* crun settings: a12+nc, a12+nq, d16+nc, b48+nc, a12+asm+nc */
signed char gsc = -110;
unsigned char guc = 128, gone = 1;
unsigned gu = 41263u;

int r_le, r_const, r_gt, r_or, r_xor;
long r_long;

void main(void)
{
    r_le = (((127 || guc) & gu) <= ((gsc - gone) / ((signed char)-1 & gone)));
    r_const = ((1 & gu) <= -111);
    r_gt = ((gu & 0xF0) > gsc);
    r_or = ((guc | 1u) < -1);
    r_xor = ((gu & 7) ^ 1u) > gsc;
    r_long = ~(gu & 0x0F);
}

/* expect r_le: int = 1 */
/* expect r_const: int = 1 */
/* expect r_gt: int = 0 */
/* expect r_or: int = 1 */
/* expect r_xor: int = 0 */
/* expect r_long: long = 65520 */
