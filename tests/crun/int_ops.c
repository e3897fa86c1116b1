/* Ordinary int and unsigned arithmetic: locals and globals mixed in one expression, logic
   and shifts on computed values, signed and unsigned division of negative-looking values,
   unsigned char values widened by casts (char arithmetic stays in bytes by default), a
   checksum loop, a value computed in registers next to a complemented one. */
/* crun settings: default, smdefault */
int ga = 1234, gb = -567;
unsigned gu = 0xF00Du;
unsigned char gc = 200;
signed char gs = -100;

int r_mix, r_prec, r_neg, r_div, r_mod;
unsigned r_udiv, r_umod, r_ushr, r_rot, r_mask;
int r_sshr, r_shl, r_logic, r_cmp, r_chars, r_sum;
unsigned r_crc;
int r_swap1, r_swap2;

static int twice(int v) { return v + v; }

unsigned rotl(unsigned v, int n)
{
    return (v << n) | (v >> (16 - n));
}

unsigned crc16(const unsigned char *p, int n)
{
    unsigned crc = 0xFFFF;
    int i, k;
    for (i = 0; i < n; i++) {
        crc ^= p[i];
        for (k = 0; k < 8; k++) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xA001;
            else
                crc >>= 1;
        }
    }
    return crc;
}

const unsigned char msg[] = { '1', '2', '3', '4', '5', '6', '7', '8', '9' };

void main(void)
{
    int a = 300, b = -7, c;
    unsigned u = 40000u, w;
    c = a * 3 - gb + ga / 10;
    r_mix = c;
    r_prec = a + b * 4 - (ga - a) % 7 + twice(b);
    r_neg = -(a - ga) + ~b;
    r_div = gb / b;
    r_mod = gb % 10;
    w = u / 7u;
    r_udiv = w + gu / 3u;
    r_umod = u % 1000u + gu % 16u;
    r_ushr = gu >> 4;
    r_sshr = gb >> 3;
    r_shl = (b << 5) + (1 << 14);
    r_rot = rotl(0x8421u, 4);
    r_mask = (gu & 0x0FF0u) | (u & 0x000Fu) ^ 0x5555u;
    r_logic = (a > 0 && b < 0) + (a == 0 || gb == -567) * 2 + !b * 4 + !(a & 0x100) * 8;
    r_cmp = (u > 30000u) + ((int)u < 0) * 2 + (gc > gs) * 4 + ((unsigned)gb > 1000u) * 8;
    r_chars = (int)gc + gs + (int)gc * 2;
    c = 0;
    for (a = 1; a <= 100; a++)
        c += a;
    r_sum = c;
    r_crc = crc16(msg, 9);
    a = 0x1234;
    b = 0x5678;
    a ^= b;
    b ^= a;
    a ^= b;
    r_swap1 = a;
    r_swap2 = b;
}
/* expect r_mix: int = 300*3 + 567 + 123 */
/* expect r_prec: int = 300 - 28 - 3 - 14 */
/* expect r_neg: int = 934 + 6 */
/* expect r_div: int = 81 */
/* expect r_mod: int = -7 */
/* expect r_udiv: unsigned = 5714 + 20484 */
/* expect r_umod: unsigned = 13 */
/* expect r_ushr: unsigned = 0x0F00 */
/* expect r_sshr: int = -71 */
/* expect r_shl: int = -224 + 16384 */
/* expect r_rot: unsigned = 0x4218 */
/* expect r_mask: unsigned = 0x5555 */
/* expect r_logic: int = 1 + 2 + 0 + 0 */
/* expect r_cmp: int = 1 + 2 + 4 + 8 */
/* expect r_chars: int = 200 - 100 + 400 */
/* expect r_sum: int = 5050 */
/* expect r_crc: unsigned = 0x4B37 */
/* expect r_swap1: int = 0x5678 */
/* expect r_swap2: int = 0x1234 */
