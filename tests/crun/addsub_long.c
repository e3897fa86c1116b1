/* + and - on long and unsigned long at their limits: the inline forms (a constant below
   10000H with the carry into the high word, a constant with a zero low word) and the
   library for the rest; float sums through the library. */
long l0 = 0, l1 = 1, lm1 = -1, lmax = 0x7FFFFFFFL, lmin = -2147483647L - 1, l12 = 0x12345678L;
unsigned long u0 = 0, u1 = 1, umax = 0xFFFFFFFFUL, uffff = 0xFFFFUL, u8 = 0x80000000UL;
float f1 = 1.5f, f2 = -0.25f, f3 = 1e10f;
long r1, r2, r3, r4, r5, r6, r7, r8, r9, r10;
unsigned long q1, q2, q3, q4, q5, q6, q7;
float g1, g2, g3, g4, g5;

void main(void)
{
    r1 = lmax + lm1;
    r2 = lm1 + lm1;
    r3 = lmin - lm1;
    r4 = l12 + 1;
    r5 = l12 + 0x30000;
    r6 = l12 - 0x12340000L;
    r7 = lm1 + 0xFFFF;
    r8 = l0 - l12;
    r9 = 5 + l12;
    r10 = l12 + 0x10001;
    q1 = umax + u1;
    q2 = uffff + 1;
    q3 = u0 - u1;
    q4 = u8 - 1;
    q5 = uffff - 0xFFFF;
    q6 = u0 - 0x10000;
    q7 = umax + umax;
    g1 = f1 + f2;
    g2 = f2 - f1;
    g3 = f3 + f1;
    g4 = f1 + 2.5f;
    g5 = f2 - -0.75f;
}

/* expect r1: long = 0x7FFFFFFE */
/* expect r2: long = -2 */
/* expect r3: long = -2147483647 */
/* expect r4: long = 0x12345679 */
/* expect r5: long = 0x12375678 */
/* expect r6: long = 0x5678 */
/* expect r7: long = 0xFFFE */
/* expect r8: long = -0x12345678 */
/* expect r9: long = 0x1234567D */
/* expect r10: long = 0x12355679 */
/* expect q1: unsigned long = 0 */
/* expect q2: unsigned long = 0x10000 */
/* expect q3: unsigned long = 0xFFFFFFFF */
/* expect q4: unsigned long = 0x7FFFFFFF */
/* expect q5: unsigned long = 0 */
/* expect q6: unsigned long = 0xFFFF0000 */
/* expect q7: unsigned long = 0xFFFFFFFE */
/* expect g1: float = 1.25 */
/* expect g2: float = -1.75 */
/* expect g3: float = 1e10 */
/* expect g4: float = 4.0 */
/* expect g5: float = 0.5 */
