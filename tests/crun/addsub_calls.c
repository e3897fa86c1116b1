/* Sums and differences whose operands are calls: values kept across the call of the other
   operand, nested calls, int with an unsigned char result, long results; parameters and an
   automatic of the callee in sums. */
int f(int x) { return x * 0 + x + 1; }
long lf(long x) { return x + 1; }
unsigned char cf(unsigned char c) { return c; }
int h(int a, int b) { return a - b; }
int hc(unsigned char a, int b) { int t = b; return t + a; }
long hl(long a, int b, long c) { return a - c + b; }
int g1 = 10, g2 = -20;
long lg = 100000L;
int r1, r2, r3, r4, r5, r6;
long q3;
long q1, q2;
void main(void)
{
    r1 = f(g1) + f(g2);
    r2 = g1 - f(g2) + g2;
    r3 = f(f(g1) - 1) - f(g1);
    r4 = (int)cf(200) + cf(100);
    q1 = lf(lg) + lf(1L);
    q2 = lg - lf(lg);
    r5 = h(50, 8) + h(g2, g1);
    r6 = hc(250, -1000);
    q3 = hl(lg, -7, 99999L);
}
/* expect r1: int = 11 + -19 */
/* expect r2: int = 10 - -19 + -20 */
/* expect r3: int = 11 - 11 */
/* expect r4: int = 300 */
/* expect q1: long = 100001 + 2 */
/* expect q2: long = -1 */
/* expect r5: int = 42 + -30 */
/* expect r6: int = -750 */
/* expect q3: long = 1 - 7 */
