/* An operand converted to a bit-field's type takes the kind the field is read as: an int
   beside a word field compares and divides unsigned, a byte field beside a word one (or a
   word operand beside a whole-byte field) is widened without its sign, and a word field
   masked by a byte field gets a zero high byte. */
/* crun settings: a12+nc, a12, d16+nc+nq, a12+sm+nc, a12+sm, a12+sm+nc+nq, d16+sm+nc, a12+sm+nc+route */
struct w { unsigned int a : 12, b : 3; unsigned int c : 9, d : 7; } g = { 2800, 5, 49, 100 };
struct m { unsigned int f0 : 7; unsigned int f1 : 16; unsigned int f2 : 8, f3 : 8;
           unsigned int f4 : 10, f5 : 5; } h = { 100, 0x9000, 0xF0, 7, 0x3F3, 9 }, *hp = &h;
struct b { unsigned int f0 : 8, f1 : 3; unsigned int f2 : 5, f3 : 3, f4 : 8; } k = { 0xC0, 5, 7, 2, 0xF0 }, t[2];
int i0 = -1, i2 = -2;
unsigned u1 = 0x7FFF, u2 = 0xFFFF;
unsigned r[12], q[8], v[7];

void beside_int(void)
{
    r[0] = i0 <= g.c;
    r[1] = i0 > g.a;
    r[2] = i2 / g.c;
    r[3] = i2 % g.c;
    r[4] = i0 >> g.b;
    r[5] = i2 << g.b;
    r[6] = i0 < g.b;
    r[7] = g.d > i2;
    r[8] = i2 / g.d;
    r[9] = g.c >= g.a;
    r[10] = g.a >> 2;
    r[11] = i2 >> g.d % 8;
}

void two_fields(struct m *p)
{
    struct m a;
    a = h;
    q[0] = a.f0 >= a.f1;
    if (a.f0 >= a.f1) q[1] = 1; else q[1] = 2;
    q[2] = hp->f5 > hp->f1;
    q[3] = p->f1 < p->f2;
    a.f4 &= a.f2;
    q[4] = a.f4;
    q[5] = (p->f4 |= p->f3);
    q[6] = a.f1 > a.f5;
    q[7] = (hp->f2 ^= hp->f1);
}

void whole_bytes(int i)
{
    struct b a;
    a = k;
    v[0] = u1 & a.f0;
    v[1] = (a.f4 |= u2);
    v[2] = (a.f0 ^= a.f2);
    v[3] = u1 & t[i].f4;
    v[4] = (t[i].f0 ^= u1);
    v[5] = a.f4 + 1u;
    v[6] = (k.f4 ^= 1);
    t[0] = a;
}

void main(void)
{
    beside_int();
    two_fields(&h);
    t[1] = k;
    whole_bytes(1);
}
/* expect r: unsigned[12] = 0, 1, 65534u / 49, 65534u % 49, 65535u, 65534u << 5 & 65535, 0, 0, 65534u / 100, 0, 700, -1 */
/* expect q: unsigned[8] = 0, 2, 0, 0, 0xF0, 0x3F7, 1, 0xF0 */
/* expect v: unsigned[7] = 0xC0, 0xFF, 0xC7, 0xF0, 0x3F, 0x100, 0xF1 */
