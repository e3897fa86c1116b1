/* Static model: an unsigned int masked by an unsigned char variable (not a constant) is
   computed in a byte but stays an unsigned int for the operators around it: compared with a
   negative int, the int converts to unsigned; with the default letters (c) the byte comes
   back widened as an int, and is still the unsigned int. */
/* crun settings: a12+sm+nc, a12+sm0+nc, a12+sm+nc+nq, d16+sm+nc, a12+sm+nc+asm, a12+nc, a12+sm, a12+sm16, a12 */
signed char gsc = -110;
unsigned char guc = 128, g14 = 14;
unsigned gu = 41263u, g3457 = 3457;
int gm1 = -1;

int r_var, r_div, r_mask_gt, r_xor_le, r_or_const;

/* expect r_var: int = 1 */
/* expect r_div: int = 1 */
/* expect r_mask_gt: int = 0 */
/* expect r_xor_le: int = 0 */
/* expect r_or_const: int = 1 */

void main(void)
{
    r_var = (gm1 > (g14 & g3457));
    r_div = (gm1 > ((guc / g14) & (g3457 * (unsigned char)255)));
    r_mask_gt = (gsc < (gu & 0x3C));
    r_xor_le = (gm1 <= ((gu & 3) ^ 2u));
    r_or_const = (-2 > (guc | 4u));
}
