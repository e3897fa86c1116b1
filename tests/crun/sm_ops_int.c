/* Static model: every binary and unary operator on int and unsigned at 0, 1, -1, 7FFFH,
   8000H and FFFFH, constant and variable right operands. */
int z = 0, one = 1, m1 = -1, mx = 0x7FFF, mn = -32767 - 1, sev = 7, m7 = -7, ten = 10;
unsigned uz = 0, u1 = 1, ux = 0x7FFF, u8 = 0x8000, uf = 0xFFFF, u10 = 10, u300 = 300;
unsigned char c3 = 3, c200 = 200;
int a1, a2, a3, a4, a5, a6, a7, a8;
int s1, s2, s3, s4, s5, s6;
int p1, p2, p3, p4, p5, p6, p7;
int d1, d2, d3, d4, d5, d6, d7, d8, d9, d10;
unsigned e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12;
int b1, b2, b3, b4, b5, b6;
int n1, n2, n3, n4;
int ic1, ic2, ic3, ic4, ic5;
/* expect a1: int = 0x7FFF + 1 */
/* expect a2: int = 0x7FFF */
/* expect a3: int = 0x7FFF + 0x7FFF */
/* expect a4: int = 7 + 300 */
/* expect a5: unsigned = 0 */
/* expect a6: unsigned = 0x8000 + 0x7FFF */
/* expect a7: int = -7 + 0 */
/* expect a8: int = 7 + 7 */
/* expect s1: int = 0x7FFF */
/* expect s2: int = 0 - 0x7FFF */
/* expect s3: unsigned = 0 - 1 */
/* expect s4: int = 7 - -7 */
/* expect s5: int = 0 */
/* expect s6: unsigned = 0x8000 - 300 */
/* expect p1: int = 0x7FFF * 2 */
/* expect p2: int = -7 * 256 */
/* expect p3: int = 7 * 512 */
/* expect p4: int = -7 * 1024 */
/* expect p5: int = -7 * 4 */
/* expect p6: int = 1 */
/* expect p7: int = -32768 * -1 */
/* expect d1: int = -7 / 2 */
/* expect d2: int = -7 % 2 */
/* expect d3: int = 7 / -2 */
/* expect d4: int = 7 % -2 */
/* expect d5: int = -32768 / 3 */
/* expect d6: int = -32768 % 3 */
/* expect d7: int = -32768 / 10 */
/* expect d8: int = -32768 % 10 */
/* expect d9: int = 0x7FFF / 7 */
/* expect d10: int = -7 / 10 */
/* expect e1: unsigned = 0xFFFF / 2 */
/* expect e2: unsigned = 0xFFFF / 256 */
/* expect e3: unsigned = 0xFFFF / 512 */
/* expect e4: unsigned = 0x8000 / 1024 */
/* expect e5: unsigned = 0xFFFF % 8 */
/* expect e6: unsigned = 0xFFFF / 10 */
/* expect e7: unsigned = 0xFFFF % 10 */
/* expect e8: unsigned = 0xFFFF / 300 */
/* expect e9: unsigned = 0xFFFF % 300 */
/* expect e10: unsigned = 0xFFFF / 200 */
/* expect e11: unsigned = 0xFFFF % 200 */
/* expect e12: unsigned = 0xFFFF / 0xFFFF */
/* expect b1: int = -32768 & 0x7FFF */
/* expect b2: int = 0x7FFF | -32768 */
/* expect b3: int = -1 ^ 0x7FFF */
/* expect b4: int = -7 & 0xFF */
/* expect b5: int = 7 | 0x7F00 */
/* expect b6: int = -7 ^ -1 */
/* expect n1: int = -(-32768) */
/* expect n2: int = -7 */
/* expect n3: int = ~0x7FFF */
/* expect n4: unsigned = ~0 */
/* expect ic1: int = -7 & 200 */
/* expect ic2: int = -7 + 200 */
/* expect ic3: int = 32568 */
/* expect ic4: unsigned = 199 */
/* expect ic5: int = 0x7F00 | 3 */
/* crun settings: a12+sm, a12+sm+nc, d16+sm, b48+sm, a12+sm+ql1, a12+sm+ql4, a12+sm+cn, a12+sm+nq, smoptions, a12, d16 */
void main(void)
{
    a1 = mx + one;
    a2 = m1 + mn;
    a3 = mx + mx;
    a4 = sev + 300;
    a5 = uf + u1;
    a6 = u8 + ux;
    a7 = m7 + z;
    a8 = sev + sev;
    s1 = mn - one;
    s2 = z - mx;
    s3 = uz - u1;
    s4 = sev - m7;
    s5 = mx - mx;
    s6 = u8 - u300;
    p1 = mx * 2;
    p2 = m7 * 256;
    p3 = sev * 512;
    p4 = m7 * 1024;
    p5 = m7 * 4;
    p6 = mx * mx;
    p7 = mn * m1;
    d1 = m7 / 2;
    d2 = m7 % 2;
    d3 = sev / -2;
    d4 = sev % -2;
    d5 = mn / 3;
    d6 = mn % 3;
    d7 = mn / ten;
    d8 = mn % ten;
    d9 = mx / sev;
    d10 = m7 / ten;
    e1 = uf / 2;
    e2 = uf / 256;
    e3 = uf / 512;
    e4 = u8 / 1024;
    e5 = uf % 8;
    e6 = uf / 10;
    e7 = uf % u10;
    e8 = uf / u300;
    e9 = uf % 300;
    e10 = uf / c200;
    e11 = uf % c200;
    e12 = uf / (unsigned)-1;
    b1 = mn & mx;
    b2 = mx | mn;
    b3 = m1 ^ mx;
    b4 = m7 & 0xFF;
    b5 = sev | 0x7F00;
    b6 = m7 ^ m1;
    n1 = -mn;
    n2 = -sev;
    n3 = ~mx;
    n4 = ~uz;
    ic1 = m7 & c200;
    ic2 = m7 + c200;
    ic3 = mn - c200;
    ic4 = uf + c200;
    ic5 = 0x7F00 | c3;
}
