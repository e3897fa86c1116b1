/* A variable shift count computed before the shifted value, a byte waiting in A, while
   outer operands hold BC and DE and HL is the frame pointer: loading the value's pointer
   through AX moves the count into the pair of an operand waited for further out (that
   operand is pushed) rather than pushing the count under that operand's spill, where it
   could not come back before the shift read it. */
char gc0 = 3;
char gc1 = 2;
unsigned char guc1 = 112;
unsigned char gauc[4] = {12, 255, 14, 255};
unsigned gau[4] = {255u, 3877u, 500u, 41314u};
unsigned *pu = gau + 2;
char *qc = &gc0;
int gk1 = 0;
int gi = 3;
long gl0 = 1674750324L;
unsigned long gul0 = 2890351722UL;
unsigned r0, r1;
int r2, r3;
/* expect r0: unsigned = 5576 */
/* expect r1: unsigned = 52 */
/* expect r2: int = 1 */
/* expect r3: int = 1 */
/* crun settings: a12+nc, a12+nc+nq, a12+ncnj, d16+nc, b48+nc */
void f(int vi)
{
    /* char count: 3 >> 15 is 0; 500 % 112 is 52 */
    r0 = (((unsigned)(vi + gauc[0])) + (((*pu) %= guc1) + ((*qc) >> (gau[gk1] & 15))));
    r1 = gau[2];
}
void g(void)
{
    unsigned la[2] = {13487u, 136u};
    /* int count: 136 >> 3 is 17 */
    r2 = (!gi) | ((gc1 < gi) & (la[1] >> gi));
}
void h(void)
{
    int vi = 1714;
    unsigned la[4] = {13487u, 144u, 255u, 39255u};
    /* long count: gl0 & 15 is 4, 144 >> 4 is 9 */
    r3 = ((!(gul0 << (gc1 & 31))) | ((gc1 < vi) & (la[1] >> (gl0 & 15))));
}
void main(void)
{
    f(5512);
    g();
    h();
}
