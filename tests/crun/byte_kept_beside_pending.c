/* A byte destination loaded through a pointer into X while its signed char divisor is widened
   in AX, with BC holding the outer addition's left operand and DE the pointer: the word the
   outer operator waits for is spilled, not the byte about to be divided. The same for a byte
   right side computed in E, beside a destination pointer being formed in DE. */
/* crun settings: a12+nc, a12+nc+nq, d16+nc, b48+nc+nq */
unsigned char guc1 = 95, guc2 = 200;
unsigned char *quc = &guc1, *quc2 = &guc2;
char gc1 = -12, gc0 = 0;
char *qc = &gc0;
unsigned char gauc[4] = {1, 28, 3, 4};
unsigned char *puc = gauc + 2;
char gac[4] = {10, 100, 3, 4};
char *pc = gac;
char gc0b = -3;
unsigned r1, r2, r3;
char calc(unsigned char p0, unsigned char p1, unsigned char p2)
{
    r1 = ((puc[-1] ^ (*qc)) + ((*quc) %= gc1));
    r2 = ((puc[-2] | (*qc)) + ((*quc2) /= gc1));
    return p0;
}
int calc2(int p0, unsigned p1, int p2)
{
    char vc = (char)127;
    unsigned char vuc = (unsigned char)255;
    int vi = (-26137);
    unsigned vu = 39369u;
    int la[4] = {20273, 11286, (-26817), 128};
    r3 = ((((char)-1 > gauc[2]) >> (unsigned char)9) + (pc[1] /= (vuc -= gc0b)));
    return vc + vi + vu + la[p0];
}
void main(void)
{
    calc(1, 2, 3);
    calc2(1, 2, 3);
}
/* expect r1: unsigned = 28 + 11 */
/* expect r2: unsigned = 1 + 240 */
/* expect r3: unsigned = 50 */
/* expect gac: char[4] = {10, 50, 3, 4} */
/* expect guc1: unsigned char = 11 */
/* expect guc2: unsigned char = 240 */
