/* A byte held in one half of a pair (a char cast of a word result), spilled while a long
   was loaded into AX:BC, comes back into another pair: it is then read from the same half
   of that pair. */
/* crun settings: a12+nc, a12+nc+nq, d16+nc, b48+nc */
unsigned char guc0 = 1;
char gac[4] = {0, 81, -16, -1};
char *pc = gac + 1;
unsigned long gaul[4] = {147262849UL, 2147483647UL, 127UL, 32767UL};
unsigned long *pul = gaul + 2;
long gl = -65536L;
int gi = 0x1234, gj = 0x0100;
int r1;
long r2, r4;
unsigned long r3;
void calc(unsigned char p0, long p1, char p2)
{
    r1 = (((*pul)++) ^ ((char)(guc0 - pc[2])));
    r2 = (*pul | (char)(gi - gj)) + p1;
    r3 = (gaul[0] & (unsigned char)(gi + p2));
    r4 = (gl - (char)(guc0 - pc[1]));
}
void main(void)
{
    calc(0, 5, 76);
}
/* expect r1: int = 125 */
/* expect r2: long = 0xB4 + 5 */
/* expect r3: unsigned long = 0x80 */
/* expect r4: long = -65536 - 17 */
/* expect gaul: unsigned long[4] = {147262849, 2147483647, 128, 32767} */
