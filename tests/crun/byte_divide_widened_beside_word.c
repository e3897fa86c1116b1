/* A char or unsigned char destination of /=, %= (or an operand of / % *) widened to int
   through AX while the other operand, already an int, holds AX; HL is the frame pointer
   (a local array) and a byte an outer operator waits for holds C, so no pair is free. The
   widening must not push the destination's own pair (its byte was read from the stack's
   copy afterwards: C0104), and the int in AX waits in the argument area rather than on the
   stack, where it could only come back into AX and the library call read one operand
   twice. */
char gc0 = 3;
char gc1 = 28;
unsigned char guc1 = 153;
unsigned gu0 = 1u;
char gac[4] = {-1, 2, -128, -20};
unsigned char gk0 = 1;
unsigned char r0, r2, r3, r4, r5;
char r1, r6;
/* expect r0: unsigned char = 88 - 10 */
/* expect r1: char = 0 */
/* expect guc1: unsigned char = 153 & 79 */
/* expect gac: char[4] = {-1, 0, -128, -20} */
/* expect r2: unsigned char = 199 - ((10 * -7) & 255) */
/* expect r3: unsigned char = 198 - (99 / -7) */
/* expect r4: unsigned char = 198 + (120 % -7) */
/* expect r5: unsigned char = 197 ^ 11 */
/* expect r6: char = -7 - (-100 % 3) */
/* expect ra: unsigned char[4] = {120, 11, 99, 10 * -7} */
/* expect rl: char[2] = {-100 % 3, 45} */
/* crun settings: a12+nc, a12+nc+nq, a12+ncnj, d16+nc, b48+nc, a12+asm+nc */
unsigned char ra[4];
char rl[2];

void divide_after_waiting_byte(void)
{
    char vc = 126;
    unsigned char vuc = 89;
    unsigned char la[4] = {255, 255, 199, 10};
    /* unsigned char %= char: 10 % 126 */
    r0 = (+((--vuc) - (la[3] %= vc)));
    /* char /= char under an outer %: 2 / 28 + 1 is 1 */
    vc = 79;
    r1 = ((guc1 &= (vc--)) % ((gac[gk0] /= gc1) + gu0));
}

void every_operator(void)
{
    char vc = -7;
    unsigned char vuc = 200;
    unsigned char la[4] = {120, 33, 99, 10};
    char lc[2] = {-100, 45};
    r2 = (--vuc) - (la[3] *= vc);
    r3 = (--vuc) - (la[2] / vc);
    r4 = (vuc--) + (la[0] % vc);
    r5 = (vuc++) ^ (la[1] /= gc0);
    r6 = (vc--) - (lc[0] %= gc0);
    ra[0] = la[0], ra[1] = la[1], ra[2] = la[2], ra[3] = la[3];
    rl[0] = lc[0], rl[1] = lc[1];
}

void main(void)
{
    divide_after_waiting_byte();
    every_operator();
}
