/* Relations between operands the code generator folds to constants (x & 0, x * 0, x - x):
   the relation is decided at compile time and its value is the relation's, not an operand's. */
/* crun settings: default, smdefault */
signed char gsc = -1;
int gi = 5;
unsigned gu = 65535u;

int r_eq, r_ne, r_lt, r_ge, r_mul, r_same;
unsigned r_sum;

void calc(signed char psc, int pi)
{
    unsigned vu = gu;
    r_same = ((psc & (unsigned char)0) == (vu - vu));
    r_sum = (((vu + pi) & ((unsigned)pi)) + ((psc & (unsigned char)0) == (vu - vu)));
}

void main(void)
{
    r_eq = ((gsc & 0) == 0);
    r_ne = ((gi & 0) != 0);
    r_lt = ((gi & 0) < 1);
    r_ge = ((gi * 0) >= 2);
    r_mul = ((gi * 0) == 0) * 7;
    calc(-1, -1);
}

/* expect r_eq: int = 1 */
/* expect r_ne: int = 0 */
/* expect r_lt: int = 1 */
/* expect r_ge: int = 0 */
/* expect r_mul: int = 7 */
/* expect r_same: int = 1 */
/* expect r_sum: unsigned = 65535 */
