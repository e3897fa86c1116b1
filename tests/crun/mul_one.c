/* A product with a constant 1 is the other operand converted to the product's type: a byte
   or an int in memory beside other data must not be read as a wider value. C promotion is
   checked, so the settings take letters without the default c. */
/* crun settings: a12+nc, a12+nq, d16+nc, b48+nc, a12+asm+nc */
unsigned char guc = 0, gnext = 0x42;
signed char gsc = -2, gnext2 = 0x33;
int gi = -5, gnext3 = 0x1234;
int gx = 0, gone = 1;

int r_or, r_const, r_sc;
long r_long, r_longi;

void main(void)
{
    r_or = gx | ((gone || 232L) * guc);
    r_const = gx | (1 * guc);
    r_sc = gx | (1 * gsc);
    r_long = 0L | (1L * guc);
    r_longi = 1L * gi;
}

/* expect r_or: int = 0 */
/* expect r_const: int = 0 */
/* expect r_sc: int = -2 */
/* expect r_long: long = 0 */
/* expect r_longi: long = -5 */
