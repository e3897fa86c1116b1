/* Every compound operator with a variable source on char, unsigned char, int, unsigned,
   long and unsigned long globals, negative operands included (the library's division
   truncates toward zero, the remainder takes the dividend's sign), and on a float. */
char cv = -100, cs = 7;
char c0, c1, c2, c3, c4, c5, c6, c7, c8, c9;
unsigned char bv = 200, bs = 3;
unsigned char b0, b1, b2, b3, b4, b5, b6, b7, b8, b9;
int iv = -1000, is = 7;
int i0, i1, i2, i3, i4, i5, i6, i7, i8, i9;
unsigned uv = 60000, us = 7;
unsigned u0, u1, u2, u3, u4, u5, u6, u7, u8, u9;
long lv = -100000, ls = 7;
long l0, l1, l2, l3, l4, l5, l6, l7, l8, l9;
unsigned long qv = 3000000000UL, qs = 7;
unsigned long q0, q1, q2, q3, q4, q5, q6, q7, q8, q9;
char sh = 2;
float f = 1.5, fs = 2.25;

void main(void)
{
    c0 = cv;
    c0 *= cs;
    c1 = cv;
    c1 /= cs;
    c2 = cv;
    c2 %= cs;
    c3 = cv;
    c3 += cs;
    c4 = cv;
    c4 -= cs;
    c5 = cv;
    c5 <<= sh;
    c6 = cv;
    c6 >>= sh;
    c7 = cv;
    c7 &= cs;
    c8 = cv;
    c8 ^= cs;
    c9 = cv;
    c9 |= cs;
    b0 = bv;
    b0 *= bs;
    b1 = bv;
    b1 /= bs;
    b2 = bv;
    b2 %= bs;
    b3 = bv;
    b3 += bs;
    b4 = bv;
    b4 -= bs;
    b5 = bv;
    b5 <<= sh;
    b6 = bv;
    b6 >>= sh;
    b7 = bv;
    b7 &= bs;
    b8 = bv;
    b8 ^= bs;
    b9 = bv;
    b9 |= bs;
    i0 = iv;
    i0 *= is;
    i1 = iv;
    i1 /= is;
    i2 = iv;
    i2 %= is;
    i3 = iv;
    i3 += is;
    i4 = iv;
    i4 -= is;
    i5 = iv;
    i5 <<= sh;
    i6 = iv;
    i6 >>= sh;
    i7 = iv;
    i7 &= is;
    i8 = iv;
    i8 ^= is;
    i9 = iv;
    i9 |= is;
    u0 = uv;
    u0 *= us;
    u1 = uv;
    u1 /= us;
    u2 = uv;
    u2 %= us;
    u3 = uv;
    u3 += us;
    u4 = uv;
    u4 -= us;
    u5 = uv;
    u5 <<= sh;
    u6 = uv;
    u6 >>= sh;
    u7 = uv;
    u7 &= us;
    u8 = uv;
    u8 ^= us;
    u9 = uv;
    u9 |= us;
    l0 = lv;
    l0 *= ls;
    l1 = lv;
    l1 /= ls;
    l2 = lv;
    l2 %= ls;
    l3 = lv;
    l3 += ls;
    l4 = lv;
    l4 -= ls;
    l5 = lv;
    l5 <<= sh;
    l6 = lv;
    l6 >>= sh;
    l7 = lv;
    l7 &= ls;
    l8 = lv;
    l8 ^= ls;
    l9 = lv;
    l9 |= ls;
    q0 = qv;
    q0 *= qs;
    q1 = qv;
    q1 /= qs;
    q2 = qv;
    q2 %= qs;
    q3 = qv;
    q3 += qs;
    q4 = qv;
    q4 -= qs;
    q5 = qv;
    q5 <<= sh;
    q6 = qv;
    q6 >>= sh;
    q7 = qv;
    q7 &= qs;
    q8 = qv;
    q8 ^= qs;
    q9 = qv;
    q9 |= qs;
    f += fs;
    f *= fs;
}
/* expect c0: char = 68 */
/* expect c1: char = -14 */
/* expect c2: char = -2 */
/* expect c3: char = -93 */
/* expect c4: char = -107 */
/* expect c5: char = 112 */
/* expect c6: char = -25 */
/* expect c7: char = 4 */
/* expect c8: char = -101 */
/* expect c9: char = -97 */
/* expect b0: unsigned char = 88 */
/* expect b1: unsigned char = 66 */
/* expect b2: unsigned char = 2 */
/* expect b3: unsigned char = 203 */
/* expect b4: unsigned char = 197 */
/* expect b5: unsigned char = 32 */
/* expect b6: unsigned char = 50 */
/* expect b7: unsigned char = 0 */
/* expect b8: unsigned char = 203 */
/* expect b9: unsigned char = 203 */
/* expect i0: int = -7000 */
/* expect i1: int = -142 */
/* expect i2: int = -6 */
/* expect i3: int = -993 */
/* expect i4: int = -1007 */
/* expect i5: int = -4000 */
/* expect i6: int = -250 */
/* expect i7: int = 0 */
/* expect i8: int = -993 */
/* expect i9: int = -993 */
/* expect u0: unsigned = 26784 */
/* expect u1: unsigned = 8571 */
/* expect u2: unsigned = 3 */
/* expect u3: unsigned = 60007 */
/* expect u4: unsigned = 59993 */
/* expect u5: unsigned = 43392 */
/* expect u6: unsigned = 15000 */
/* expect u7: unsigned = 0 */
/* expect u8: unsigned = 60007 */
/* expect u9: unsigned = 60007 */
/* expect l0: long = -700000 */
/* expect l1: long = -14285 */
/* expect l2: long = -5 */
/* expect l3: long = -99993 */
/* expect l4: long = -100007 */
/* expect l5: long = -400000 */
/* expect l6: long = -25000 */
/* expect l7: long = 0 */
/* expect l8: long = -99993 */
/* expect l9: long = -99993 */
/* expect q0: unsigned long = 3820130816 */
/* expect q1: unsigned long = 428571428 */
/* expect q2: unsigned long = 4 */
/* expect q3: unsigned long = 3000000007 */
/* expect q4: unsigned long = 2999999993 */
/* expect q5: unsigned long = 3410065408 */
/* expect q6: unsigned long = 750000000 */
/* expect q7: unsigned long = 0 */
/* expect q8: unsigned long = 3000000007 */
/* expect q9: unsigned long = 3000000007 */
/* expect f: float = 8.4375 */
