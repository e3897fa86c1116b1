/* Operands that the code generator folds to 0 (x & 0) meeting a char in an int sum or
   difference: the low byte's addition of 0 must stay, since the high byte takes its carry. */
signed char gsc = -1, gsm = -128;
unsigned char guc = 200;
int gi = 12345;
unsigned gu = 54321u;
long gl = 5;

int r_add, r_sub, r_addm;
unsigned r_uadd;
long r_long, r_long2;

void main(void)
{
    r_add = (gi & 0) + gsc;
    r_sub = (gi & 0) - gsc;
    r_addm = (gi & 0) + gsm;
    r_uadd = (gu & 0) + guc;
    r_long = ((gl && gl) & (256UL >= 29362u)) + gsc;
    r_long2 = (gi & 0) + gsm;
}

/* expect r_add: int = -1 */
/* expect r_sub: int = 1 */
/* expect r_addm: int = -128 */
/* expect r_uadd: unsigned = 200 */
/* expect r_long: long = -1 */
/* expect r_long2: long = -128 */
