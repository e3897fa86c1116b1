/* A char operand in A (the high byte of AX, X free) pushed with AX when its long right
   operand (p0++, p0--) was loaded into AX:BC, the xor's pointer in DE and HL the frame
   pointer. Once the long has moved to the argument area the char comes back before the
   type rules widen it: the pushed pair names it by its high byte, and the widening had
   read A, which held part of the long by then. */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc+nq, b48+nc */
char gc1 = 5;
int gai[4] = {23695, 7008, -3594, -32049};
unsigned gau[4] = {256u, 256u, 32768u, 255u};
char r0, r1, r2;
long r3;
int calc(long p0) {
    unsigned char la[4] = {155, 0, 180, 128};
    r0 = ((+gau[(gai[3]) & 3]) ^ ((--gc1) * (p0++)));
    r1 = ((+gau[(gai[2]) & 3]) | ((gc1--) + (p0--)));
    r2 = ((+gau[(gai[1]) & 3]) & ((++gc1) - (++p0)));
    r3 = p0;
    return la[0];
}
void main(void) {
    calc(7L);
}
/* expect r0: char = 255 ^ (4 * 7) */
/* expect r1: char = 12 */
/* expect r2: char = 0 */
/* expect r3: long = 8 */
/* expect gc1: char = 4 */
