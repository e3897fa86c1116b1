/* A byte destination loaded through a pointer into X while its signed char divisor is widened
   in AX, with BC holding the outer addition's left operand and DE the pointer: the word the
   outer operator waits for is spilled, not the byte about to be divided. */
/* crun settings: a12+nc, a12+nc+nq, d16+nc, b48+nc+nq */
unsigned char guc1 = 95, guc2 = 200;
unsigned char *quc = &guc1, *quc2 = &guc2;
char gc1 = -12, gc0 = 0;
char *qc = &gc0;
unsigned char gauc[4] = {1, 28, 3, 4};
unsigned char *puc = gauc + 2;
unsigned r1, r2;
char calc(unsigned char p0, unsigned char p1, unsigned char p2)
{
    r1 = ((puc[-1] ^ (*qc)) + ((*quc) %= gc1));
    r2 = ((puc[-2] | (*qc)) + ((*quc2) /= gc1));
    return p0;
}
void main(void)
{
    calc(1, 2, 3);
}
/* expect r1: unsigned = 28 + 11 */
/* expect r2: unsigned = 1 + 240 */
/* expect guc1: unsigned char = 11 */
/* expect guc2: unsigned char = 240 */
