/* ?: whose value is widened as a whole: each arm takes the arms' common type first, so an int
   arm of an unsigned ?: (or a char arm of an int one) extends as C converts the arms. The
   default letters' c keeps char ?: in bytes, so the settings take letters without it. */
/* crun settings: a12+nc, a12+nq, a12+ncnj, d16+nc, b48+nc, a12+asm+nc */
unsigned char gyes = 155, gno = 0;
int gi = -149;
unsigned gu = 22585u;
signed char gsc = -3;
unsigned char guc = 250;

long r_int_u, r_u_int, r_const, r_picked, r_chars;
unsigned long r_shift;
long r_mixed;

void main(void)
{
    r_int_u = 0L + (gyes ? gi : gu);
    r_u_int = 0L + (gno ? gu : gi);
    r_const = 1L + (gyes ? -149 : gu);
    r_picked = 0L + (1 ? gi : gu);
    r_chars = 0L + (gyes ? gsc : guc);
    r_shift = (((gyes + 16580L) | (gyes ? (-149) : gu)) >> 14);
    r_mixed = (gno ? gu : gi) + 100000L;
}

/* expect r_int_u: long = 65387 */
/* expect r_u_int: long = 65387 */
/* expect r_const: long = 65388 */
/* expect r_picked: long = 65387 */
/* expect r_chars: long = -3 */
/* expect r_shift: unsigned long = 3 */
/* expect r_mixed: long = 165387 */
