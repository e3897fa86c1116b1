/* Bit-fields of widths 1, 3, 8, 9 and 16 in a static structure, 8 of them straddling two
   bytes, written from constants and variables and incremented; fields of a short-direct
   structure set, toggled and or-ed and xor-ed in place. */
/* crun settings: default, smdefault */
struct F {
    unsigned a : 1;
    unsigned b : 3;
    unsigned c : 8;
    unsigned d : 9;
    unsigned e : 16;
} f;
sreg struct G {
    unsigned x : 1;
    unsigned y : 3;
    unsigned z : 4;
} g;
unsigned char v = 0xA5;
unsigned w = 0x1234;

void main(void)
{
    f.a = 1;
    f.b = 5;
    f.c = v;
    f.d = 0x1FF;
    f.e = w;
    f.b++;
    f.d = w;
    ++f.d;
    g.x = 1;
    g.y = 7;
    g.z = 9;
    g.y = 2;
    g.x++;
    g.z |= 2;
    g.y ^= 1;
}
/* expect f: {unsigned char, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char} = 0x5D, 0x0A, 0x35, 0x00, 0x34, 0x12 */
/* expect g: unsigned char = 0xB6 */
