/* Static model: register char variables as the left operand of the byte run-time routines
   (division, remainder, and on the chip without mulu the product): a variable in E or L
   moves into C with its pair (push, pop BC) when BC is free, one in D or H by A. */
unsigned char u1 = 200, u2 = 7, u3 = 0xFF, u4 = 3;
signed char s1 = -100, s2 = 7, s3 = 0x7F, s4 = -128;
unsigned char q0, q1, q2, q3, q4;
signed char r0, r1, r2, r3;
/* expect q0: unsigned char = 25 */
/* expect q1: unsigned char = 7 */
/* expect q2: unsigned char = 63 */
/* expect q3: unsigned char = 3 */
/* expect q4: unsigned char = (200 * 3) & 0xFF */
/* expect r0: signed char = -4 */
/* expect r1: signed char = -12 */
/* expect r2: signed char = 7 */
/* expect r3: signed char = -16 */
/* crun settings: a12+sm, d16+sm, b48+sm, a12+sm+asm, d16+sm+nq, a12+sm+cn, a12+sm+nc, smoptions, a12, d16 */
void f(void)
{
    register unsigned char a = u1, b = u3;
    register signed char c = s1, d = s4;
    q0 = a / (unsigned char)(u2 + 1);
    q1 = b % (unsigned char)(u2 + 1);
    q2 = b / (unsigned char)(u4 + 1);
    q3 = a % (unsigned char)(u2 - 1) + 1;
    q4 = a * (unsigned char)(u4 + 0);
    r0 = c % (signed char)(s2 + 1);
    r1 = c / (signed char)(s2 + 1);
    r2 = s3 / (signed char)(s2 + 10);
    r3 = d / (signed char)(s2 + 1);
}
void main(void)
{
    f();
}
