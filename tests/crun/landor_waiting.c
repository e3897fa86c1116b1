/* && and || values taken while a long library result waits in registers for a comparison:
   the int operand's test may bring the waiting value back into AX before the branch, and the
   decided 0 or 1 must still be the value; the same for char operands, and a long operand's
   bytes or-ed in A must not overwrite the waiting value; a constant right operand that does
   not decide is not tested. A long operand tested while the other operand of the enclosing
   operator waits pushed (its test claims A) gets that operand back before its branch, so
   both paths to the end label find it in the same place. */
signed char gsc = -21, gsc0 = 60;
unsigned char guc0 = 255, guc1 = 110;
int gim = -1, gi = 300, gz = 0;
unsigned gu = 36154u, gmax = 65535u;
long gl = 127L, gn = -5L;
unsigned long gul = 0xFFFFFFFFUL;

int r_eq, r_ne, r_lt, r_or, r_and2, r_or2;
unsigned long r_c1;
long r_c2, r_l1;
int r_k1, r_k2, r_k3, r_k4, r_k5, r_k6;
unsigned char r_w[8];
long gbig = 1798648046L;

static void long_operand(unsigned char puc, int pi, long pl, unsigned char *r)
{
    unsigned char vuc = 37;
    int vi = 24034;
    long vl = gbig;
    r[0] = ((vi - pi) >= (puc > 2147483647UL)) ^ ((vuc ? vl : pl) || puc);
    r[1] = ((vi - pi) >= (puc > 2147483647UL)) ^ ((vuc ? vl : pl) && puc);
    r[2] = ((vi - pi) >= (puc > 2147483647UL)) ^ ((!vuc ? vl : pl) || puc);
    r[3] = ((vi - pi) >= (puc > 2147483647UL)) ^ ((!vuc ? vl : pl) && puc);
}

void main(void)
{
    r_eq = ((gl % (gu + gim)) == (gmax && (gsc > 26216)));
    r_ne = ((gl % (gu + gim)) != (gmax && (gsc > 2)));
    r_lt = ((gn * (gu + gim)) < (gi && gz));
    r_or = ((gl / (gu + gim)) == (gz || (gsc < 0)));
    r_and2 = ((gul >> (gi & 7)) == (gi && gz));
    r_or2 = ((gl + (gu + gim)) > (gz || gz));
    r_c1 = (((long)guc1) ^ (guc0 ? gmax : (signed char)43)) - ((gsc0 && gim) >> 7);
    r_c2 = (((long)guc1) ^ (guc0 ? gmax : 43)) + ((gsc0 || gz) << 3);
    r_l1 = ((gsc * gl) % (!gz)) + (((unsigned long)guc1) || (~gsc));
    r_k1 = (-(int)(unsigned char)gl) + ((gz && 65535L) << 15);
    r_k2 = (-(int)(unsigned char)gl) + (gi && 65535L);
    r_k3 = (-(int)(unsigned char)gl) + (gz || 0L);
    r_k4 = (gz || ((gul < 5UL) * 0));
    r_k5 = (gi || ((gul > 5UL) * 0));
    r_k6 = (gi && ((gul < 5UL) + 1));
    long_operand(187, 6737, 32767L, r_w);
    long_operand(0, 6737, 0L, r_w + 4);
}

/* expect r_eq: int = 0 */
/* expect r_ne: int = 1 */
/* expect r_lt: int = 1 */
/* expect r_or: int = 0 */
/* expect r_and2: int = 0 */
/* expect r_or2: int = 1 */
/* expect r_c1: unsigned long = 65425 */
/* expect r_c2: long = 65433 */
/* expect r_l1: long = 1 */
/* expect r_k1: int = -127 */
/* expect r_k2: int = -126 */
/* expect r_k3: int = -127 */
/* expect r_k4: int = 0 */
/* expect r_k5: int = 1 */
/* expect r_k6: int = 1 */
/* expect r_w: unsigned char[8] = 0, 0, 0, 0, 0, 1, 1, 1 */
/* crun settings: default, a12+nc, d16+nc+nq */
