/* Casts between char, int, bit and bit-field values as bare expression statements, with signed,
   unsigned, sreg and fixed-address operands and constants that may not fit the target type. */
char c;
unsigned char uc;
int i;
unsigned u;
bit b;
sreg char sc;
sreg int si;
struct F { unsigned f1 : 1; unsigned f2 : 2; unsigned f3 : 3; } sreg sf;
void casts(void)
{
    (int)c;
    (unsigned)uc;
    (char)i;
    (unsigned char)u;
    (int)sc;
    (unsigned)sc;
    (char)si;
    (bit)c;
    (bit)i;
    (int)b;
    (char)b;
    (char)300;
    (unsigned char)-1;
    (int)(char)-1;
    (int)(unsigned char)255;
    (int)sf.f2;
    (bit)sf.f2;
    (int)*(unsigned char *)0xFE80;
    (int)*(char *)0xFF10;
}
