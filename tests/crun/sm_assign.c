/* Static model: a straight-line main assigning between variables of every kind. */
struct S1 { char a; };
struct S2 { int a; };
struct S3 { char a, b, c; };
struct SB { char first; char mid[298]; char last; };
char c1 = -5, c2;
unsigned char u1 = 250, u2;
int i1 = -1234, i2, i3, i4;
unsigned int w1 = 0xBEEF, w2;
int *p1, *p2;
sreg char sc;
sreg int si, si2;
sreg int *sp;
__directmap int at30 = 0xFE30;
__directmap char at31 = 0xFE33;
__directmap int lo0 = 0xF100;
__directmap int lo1 = 0xF104;
struct S1 s1a = { 7 }, s1b;
struct S2 s2a = { 0x55AA }, s2b;
struct S3 s3a = { 1, 2, 3 }, s3b;
char sb_first, sb_last, sb_mid;
int from_c, from_u, to_c, to_u;
char narrowed;
unsigned char unarrow;
bit bt, bt2;
int from_bit;
struct A4 { char a0, a1, a2, a3; } arr;
struct I3 { int i0, i1, i2; } iarr;
void main(void)
{
    c2 = c1;
    u2 = u1;
    i2 = i1;
    w2 = w1;
    from_c = c1;
    from_u = u1;
    narrowed = i1;
    unarrow = w1;
    p1 = &i3;
    *p1 = 0;
    p2 = p1;
    *p2 = 0x7FFF;
    i4 = *p1;
    sc = c1;
    si = i1;
    si2 = 300;
    sp = &i4;
    at30 = 0x1357;
    at31 = 0x44;
    lo0 = si;
    lo1 = 0x2468;
    s1b = s1a;
    s2b = s2a;
    s3b = s3a;
    ((struct SB *)0xF200)->first = 9;
    ((struct SB *)0xF200)->last = 10;
    *(struct SB *)0xF400 = *(struct SB *)0xF200;
    sb_first = ((struct SB *)0xF400)->first;
    sb_last = ((struct SB *)0xF400)->last;
    sb_mid = *((struct SB *)0xF400)->mid;
    bt = 1;
    bt2 = bt;
    from_bit = bt2;
    arr.a1 = 'q';
    arr.a3 = c1;
    iarr.i2 = w1;
    to_c = (char)w1;
    to_u = (unsigned char)i1;
}
/* expect c2: char = -5 */
/* expect u2: unsigned char = 250 */
/* expect i2: int = -1234 */
/* expect w2: unsigned = 0xBEEF */
/* expect from_c: int = -5 */
/* expect from_u: int = 250 */
/* expect narrowed: char = -1234 & 0xFF */
/* expect unarrow: unsigned char = 0xEF */
/* expect p1: int * = &i3 */
/* expect i3: int = 0x7FFF */
/* expect p2: int * = &i3 */
/* expect i4: int = 0x7FFF */
/* expect sc: char = -5 */
/* expect si: int = -1234 */
/* expect si2: int = 300 */
/* expect sp: int * = &i4 */
/* expect at30: int = 0x1357 */
/* expect at31: char = 0x44 */
/* expect lo0: int = -1234 */
/* expect lo1: int = 0x2468 */
/* expect s1b: char = 7 */
/* expect s2b: int = 0x55AA */
/* expect s3b: char[3] = { 1, 2, 3 } */
/* expect sb_first: char = 9 */
/* expect sb_last: char = 10 */
/* expect sb_mid: char = 0 */
/* expect bt: bit = 1 */
/* expect bt2: bit = 1 */
/* expect from_bit: int = 1 */
/* expect arr: char[4] = { 0, 'q', 0, -5 } */
/* expect iarr: int[3] = { 0, 0, 0xBEEF } */
/* expect to_c: int = -17 */
/* expect to_u: int = 0x2E */
/* crun settings: a12+sm, a12+sm0, a12+sm16, a12+sm4+zm, a12+sm4+zm2, a12+sm+cn, a12+sm+nq, a12+sm+asm, d16+sm, smoptions, a12, d16 */
