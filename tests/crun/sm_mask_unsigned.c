/* Static model: an unsigned int masked by a small constant is computed in a byte but stays
   an unsigned int for the operators around it: compared with a negative int, the int
   converts to unsigned (as an unsigned char the mask was promoted to a signed int). The
   default letters' c keeps char arithmetic in bytes (the word is masked), so most settings
   take letters without it. */
/* crun settings: a12+sm+nc, a12+sm, a12+sm+nq, a12+sm16+nc+asm, d16+sm+nc, b48+sm4+nc, smoptions, a12, d16 */
signed char gsc = -110;
unsigned char guc = 128, gone = 1;
unsigned gu = 41263u;
int gi = -111;
int r_le, r_const, r_gt, r_or, r_xor, r_var;

void main(void)
{
    r_le = (((127 || guc) & gu) <= ((gsc - gone) / ((signed char)-1 & gone)));
    r_const = ((1 & gu) <= -111);
    r_gt = ((gu & 0xF0) > gsc);
    r_or = ((guc | 1u) < -1);
    r_xor = ((gu & 7) ^ 1u) > gsc;
    r_var = (1 & gu) <= gi;
}
/* expect r_le: int = 1 */
/* expect r_const: int = 1 */
/* expect r_gt: int = 0 */
/* expect r_or: int = 1 */
/* expect r_xor: int = 0 */
/* expect r_var: int = 1 */
