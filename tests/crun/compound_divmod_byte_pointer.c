/* /= and %= of a char or unsigned char reached through a pointer: the type rules widen the
   byte, and the widened value must not take the pair that holds the pointer (the result was
   stored through the value as an address). C's promotions (no byte arithmetic). */
/* crun settings: a12+nc, a12+ncnj, d16+nc, b48+nc, a12+nc+nq, a12+asm+nc */
char gac[4] = {92, -50, 127, 0};
char *pc = gac + 1;
unsigned char gauc[4] = {0, 26, 203, 101};
unsigned char *pu = gauc + 2;
unsigned gau[4] = {11661u, 255u, 0u, 11303u};
int gk1 = 1;
unsigned r5;
int r[4];

void main(void)
{
    r5 = (((+gau[gk1]) << 6) >= ((*pc) %= gauc[1]));
    r[0] = (*pu /= gauc[1]);
    r[1] = (pc[1] %= -5);
    r[2] = (*(pu + 1) %= (char)-7);
    r[3] = (*pc /= 5);
}
/* expect r5: unsigned = 0 */
/* expect r: int[4] = {7, 2, 3, -4} */
/* expect gac: char[4] = {92, -4, 2, 0} */
/* expect gauc: unsigned char[4] = {0, 26, 7, 3} */
