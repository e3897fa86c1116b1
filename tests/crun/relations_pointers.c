/* Byte comparisons whose two sides are both reached through computed pointers (the right one
   through DE, which no compare instruction reads directly): equality runs, ordered compares
   of signed and unsigned bytes. */
/* crun settings: default, smdefault */
unsigned char ua[6] = {1, 2, 3, 9, 200, 7};
unsigned char ub[6] = {1, 2, 3, 4, 100, 8};
signed char sa[3] = {-5, 10, -128};
signed char sb[3] = {-6, -10, 127};
unsigned int same, less_u, less_s, differ;

static unsigned int common(void)
{
    unsigned int i = 0;
    while (i < sizeof ua && ua[i] == ub[i])
        i++;
    return i;
}

void main(void)
{
    unsigned int i;
    same = common();
    for (i = 0; i < sizeof ua; i++) {
        less_u += (ua[i] < ub[i]) << i;
        differ += (ua[i] != ub[i]) << i;
    }
    for (i = 0; i < sizeof sa; i++)
        less_s += (sa[i] < sb[i]) << i;
}
/* expect same: unsigned int = 3 */
/* expect less_u: unsigned int = 0x20 */
/* expect differ: unsigned int = 0x38 */
/* expect less_s: unsigned int = 0x04 */
