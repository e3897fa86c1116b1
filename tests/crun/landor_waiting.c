/* && and || values taken while a long library result waits in registers for a comparison:
   the int operand's test may bring the waiting value back into AX before the branch, and the
   decided 0 or 1 must still be the value. */
signed char gsc = -21;
int gim = -1, gi = 300, gz = 0;
unsigned gu = 36154u, gmax = 65535u;
long gl = 127L, gn = -5L;
unsigned long gul = 0xFFFFFFFFUL;

int r_eq, r_ne, r_lt, r_or, r_and2, r_or2;

void main(void)
{
    r_eq = ((gl % (gu + gim)) == (gmax && (gsc > 26216)));
    r_ne = ((gl % (gu + gim)) != (gmax && (gsc > 2)));
    r_lt = ((gn * (gu + gim)) < (gi && gz));
    r_or = ((gl / (gu + gim)) == (gz || (gsc < 0)));
    r_and2 = ((gul >> (gi & 7)) == (gi && gz));
    r_or2 = ((gl + (gu + gim)) > (gz || gz));
}

/* expect r_eq: int = 0 */
/* expect r_ne: int = 1 */
/* expect r_lt: int = 1 */
/* expect r_or: int = 0 */
/* expect r_and2: int = 0 */
/* expect r_or2: int = 1 */
