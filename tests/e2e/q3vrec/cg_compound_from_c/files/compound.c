/* Applies compound assignments to chars, ints, sreg variables and bit-fields, then stores
   constants and variables into bit-fields, once through a pointer. */
char c;
int i;
sreg int si;
sreg unsigned char flags;
sreg struct B { unsigned low : 3; unsigned pad : 2; unsigned top : 3; } sb;
struct I { unsigned a : 6; unsigned mid : 4; unsigned rest : 6; } wi;
struct C { unsigned byte : 8; unsigned one : 1; } cb;
unsigned v;
unsigned char uv;

void compound(void)
{
    int r;
    r = i;
    /* In eight bits, adding 255 equals subtracting 1. */
    c += 255;
    /* Modulo 65536 this adds 1. */
    i -= 0xFFFF;
    r += 512;
    r += 4;
    i = r;
    si += 1;
    si += 256;
    si &= 0xFF00;
    flags.3 ^= 1;
    sb.low |= 7;
    /* Bit 3 lies outside the three-bit field, so this clears low, and the ^= below leaves it 0. */
    sb.low &= 8;
    sb.low ^= 8;
}

void fields(struct I *p)
{
    sb.top = 7;
    sb.top = 0;
    sb.top = 5;
    wi.mid = v;
    cb.byte = uv;
    p->mid = v;
}
