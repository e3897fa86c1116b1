/* Signed bit-fields widened past int: to long and unsigned long through the conversions, to
   float, in a long sum; one-bit signed fields of a short-direct structure (0 and -1, not bits)
   in arithmetic, compares, tests and postfix steps, beside an unsigned one-bit field that
   stays 0 or 1. */
struct W {
    signed w4 : 4;
    signed w12 : 12;
    signed w9 : 9;
} s;
sreg struct B {
    signed b1 : 1;
    unsigned u1 : 1;
    signed b3 : 3;
} g;

long l4, l12, lsum;
unsigned long ul9;
float f9;
int bits[6];
int post[4];
int v = 5;

void main(void)
{
    s.w4 = -3;
    s.w12 = -1000;
    s.w9 = -200;
    l4 = s.w4;
    l12 = s.w12;
    ul9 = s.w9;
    f9 = s.w9;
    lsum = s.w12 + 100000L;

    g.b1 = -1;
    g.u1 = 1;
    g.b3 = -2;
    bits[0] = g.b1;
    bits[1] = g.b1 + v;
    bits[2] = g.b1 < 0;
    bits[3] = g.b1 & v;
    bits[4] = g.u1 + g.b1 + g.b3;
    if (g.b1 == -1)
        bits[5] = 1;
    post[0] = g.b1++;
    post[1] = g.b1;
    g.b3 = -4;
    post[2] = g.b3++;
    post[3] = g.b3--;
}
/* expect l4: long = -3 */
/* expect l12: long = -1000 */
/* expect ul9: unsigned long = 0xFFFFFF38 */
/* expect f9: float = -200.0 */
/* expect lsum: long = 99000 */
/* expect bits: int[6] = {-1, 4, 1, 5, -2, 1} */
/* expect post: int[4] = {-1, 0, -4, -3} */
