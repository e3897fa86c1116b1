/* Static model: deep expressions with calls on both sides of operators, calls nested four
   deep and calls in the arguments of calls: values live across a call are saved around it. */
/* crun settings: a12+sm, a12+sm+nc, a12+sm4+zm, a12+sm+nq, d16+sm, a12, smoptions */
int a = 3, b = 4, c = 5, d = 6;
unsigned char u = 200;
char s = -3;
int r1, r2, r3, r4, r5;
unsigned char r6;
int f(int x) { return x + 1; }
int g2(int x, int y) { return x - y; }
unsigned char h(unsigned char x) { return (unsigned char)(x + 100); }
char m(char x) { return x * 2; }
void main(void)
{
    r1 = (a + f(b)) * (c - f(d));
    r2 = a * b + f(c) * d - g2(a, b) * f(a);
    r3 = g2(f(a) + f(b), f(c) - f(d)) + g2(a * b, c * d);
    r4 = f(f(f(f(a)))) + f(f(b)) * 2;
    r5 = (a + b) * (c + d) + f(a + b * c - d);
    r6 = h(u) + h(h(u));
}
/* expect r1: int = (3 + 5) * (5 - 7) */
/* expect r2: int = 12 + 6 * 6 - (-1) * 4 */
/* expect r3: int = (4 + 5 - (6 - 7)) + (12 - 30) */
/* expect r4: int = 7 + 6 * 2 */
/* expect r5: int = 7 * 11 + (3 + 20 - 6 + 1) */
/* expect r6: unsigned char = 44 + 144 */
