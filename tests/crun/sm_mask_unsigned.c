/* Static model: an unsigned int masked by a byte is computed in a byte but stays an unsigned
   int for the operators around it: compared with a negative int, the int converts to
   unsigned. The settings take -q letters without c, which keeps char arithmetic in bytes. */
/* crun settings: a12+sm+nc, a12+sm0+nc, a12+sm+nc+nq, d16+sm+nc, a12+sm+nc+asm, a12+nc */
signed char gsc = -110;
unsigned char guc = 128, gone = 1, g14 = 14;
unsigned gu = 41263u, g3457 = 3457;
int gm1 = -1;

int r_le, r_const, r_gt, r_or, r_xor, r_var, r_div;

void main(void)
{
    r_le = (((127 || guc) & gu) <= ((gsc - gone) / ((signed char)-1 & gone)));
    r_const = ((1 & gu) <= -111);
    r_gt = ((gu & 0xF0) > gsc);
    r_or = ((guc | 1u) < -1);
    r_xor = ((gu & 7) ^ 1u) > gsc;
    r_var = (gm1 > (g14 & g3457));
    r_div = (gm1 > ((guc / g14) & (g3457 * (unsigned char)255)));
}

/* expect r_le: int = 1 */
/* expect r_const: int = 1 */
/* expect r_gt: int = 0 */
/* expect r_or: int = 1 */
/* expect r_xor: int = 0 */
/* expect r_var: int = 1 */
/* expect r_div: int = 1 */
