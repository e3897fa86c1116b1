/* The left operand of a word library operation, spilled while its right operand was computed
   into the same pair, with a long waiting in AX:BC and HL the frame's: the left comes back
   into a pair the long leaves for the upper argument area, not read from the right's pair. */
/* crun settings: a12+nc, a12+nc+nq, d16+nc, b48+nc+nq */
unsigned gu0 = 40029u;
int gi1 = 11945;
unsigned gau[4] = {0u, 0u, 0u, 0u};
unsigned *pu = gau + 3;
long gl = 191, gal[4];
char r1, r2;
long r3;
void calc(unsigned p0, unsigned p1, long p2)
{
    r1 = ((gal[1] = 191) < ((gu0--) % (gi1 + (*pu))));
    r2 = (gl < ((gu0--) / (gi1 + (*pu))));
    r3 = (p2 + ((gu0--) % (gi1 + (*pu))));
}
void main(void)
{
    calc(1, 2, 100000L);
}
/* expect r1: char = 1 */
/* expect r2: char = 0 */
/* expect r3: long = 100000 + 40027 % 11945 */
/* expect gu0: unsigned = 40026 */
/* expect gal: long[4] = {0, 191} */
