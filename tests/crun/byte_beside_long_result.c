/* A char operand computed in A, pushed while a long right operand is computed into AX:BC,
   with DE holding an outer operand's pointer and HL the frame's: at the right operand's end
   the long moves to the argument area the library call reads, and the char comes back into
   its own pair before it is widened. */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc, d16+nc+nq */
char gc1 = 0;
int gai[4] = {23695, 7008, -3594, -32049};
unsigned gau[4] = {256u, 256u, 32768u, 255u};
char r_mul;
long r_add, r_div;
long r_p0;

int calc(long p0, char p1, char p2)
{
    unsigned char la[2] = {1, 2};
    r_mul = ((+gau[(gai[3]) & 3]) ^ ((--gc1) * (p0++)));
    r_add = ((+gau[(gai[2]) & 3]) | ((--gc1) + (p0--)));
    r_div = ((+gau[(gai[1]) & 3]) - ((--gc1) / (++p0)));
    r_p0 = p0 + la[0];
    return p1 + p2;
}

void main(void)
{
    calc(19995L, 1, 1);
}
/* expect r_mul: char = (255 ^ -19995) & 0xFF */
/* expect r_add: long = 32768 | (19996 - 2) */
/* expect r_div: long = 256 - (-3 / 19996) */
/* expect r_p0: long = 19997 */
/* expect gc1: char = -3 */
