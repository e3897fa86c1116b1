/* Static model: bit-field stores: byte fields at every position from a constant and from a
   variable, fields of a word unit, whole-byte and whole-word fields, one-bit fields in the
   short direct area, fields through a pointer, a field from another field. */
struct F {
    unsigned char a : 3;
    unsigned char b : 4;
    unsigned char c : 1;
    unsigned char d : 8;
};
struct W {
    unsigned int lo : 5;
    unsigned int mid : 6;
    unsigned int hi : 5;
    unsigned int all : 16;
};
struct F f = { 1, 2, 1, 0x33 }, g;
struct W w = { 3, 9, 17, 0x1234 }, v;
sreg struct F sf;
sreg struct W sw;
struct F *pf;
unsigned char k5 = 5, k9 = 9, k31 = 31;
unsigned int m = 0x2F;
void main(void)
{
    g.a = 6;
    g.b = 0xB;
    g.c = 1;
    g.d = 0xA5;
    f.b = k9;
    f.a = k5;
    v.lo = 0x1F;
    v.mid = 0x2A;
    v.hi = 3;
    v.all = 0xBEEF;
    w.mid = m;
    w.hi = k31;
    sf.c = 1;
    sf.a = 7;
    sf.b = k5;
    sw.mid = 0x15;
    sw.lo = k9;
    pf = &f;
    pf->d = 0x5C;
    pf->c = 0;
    g.a = f.a;
}
/* expect g: char[2] = { 5 | 0xB << 3 | 1 << 7, 0xA5 } */
/* expect f: char[2] = { 5 | 9 << 3, 0x5C } */
/* expect v: unsigned[2] = { 0x1F | 0x2A << 5 | 3 << 11, 0xBEEF } */
/* expect w: unsigned[2] = { 3 | 0x2F << 5 | 31 << 11, 0x1234 } */
/* expect sf: char[2] = { 7 | 5 << 3 | 1 << 7, 0 } */
/* expect sw: unsigned[2] = { 9 | 0x15 << 5, 0 } */
/* crun settings: a12+sm, a12+sm0, a12+sm16, a12+sm4+zm, a12+sm+cn, a12+sm+nq, a12+sm+asm, smoptions, a12, d16 */
