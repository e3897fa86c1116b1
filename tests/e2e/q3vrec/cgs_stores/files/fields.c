/* Writes constants, variables and other fields into bit-fields through global, sreg and
   pointer-based structs. A field keeps only as many low bits as it is wide. */
struct B {
    unsigned char a : 1;
    unsigned char b : 3;
    unsigned char c : 4;
    unsigned char d : 6;
    unsigned int w1 : 3;
    unsigned int w2 : 10;
    unsigned int w3 : 3;
    unsigned int x1 : 9;
};
struct B s, t;
sreg struct B ss;
unsigned char k;
unsigned int m;
void h(register struct B *pd, struct B *ph)
{
    s.a = 1;
    s.b = 5;
    s.c = 9;
    /* 0x2A is 42, which fits the six bits of d (at most 63). */
    s.d = 0x2A;
    s.b = k;
    s.c = k;
    s.d = k;
    /* Three bits always fit into four; the opposite copy below drops the top bit of t.c. */
    s.c = t.b;
    s.b = t.c;
    s.w1 = 5;
    s.w2 = 0x155;
    s.w3 = 6;
    s.w2 = m;
    s.w3 = m;
    s.x1 = m;
    s.w2 = t.w1;
    s.w1 = t.w2;
    ss.c = 3;
    /* 0x3FF sets all ten bits of the field. */
    ss.w2 = 0x3FF;
    ss.w2 = m;
    pd->c = 7;
    pd->c = k;
    pd->w2 = 0x123;
    pd->w2 = m;
    ph->b = 2;
    ph->b = k;
    ph->w3 = 1;
    ph->w3 = m;
}
