/* Static model: prefix and postfix ++ and -- on char, unsigned char, int, unsigned,
   pointers of element sizes 1, 2 and 3, bits and bit-fields, in memory, in the short direct
   area, through pointers and in a register variable, with the value used and unused. */
char c = 0x7F, cu = -128;
unsigned char uc = 0xFF;
int i = 0x7FFF, j = -32767 - 1;
unsigned u = 0xFFFF;
sreg char sc = -1;
sreg int si = 0x00FF;
char *pc = (char *)0x8000;
int *pi = (int *)0x8000;
struct T3 { char a, b, c; } *p3 = (struct T3 *)0x8000;
char cell = 9;
int icell = 0x1FF;
char *cp = &cell;
int *ip = &icell;
bit b;
struct F { unsigned f1 : 1; unsigned f3 : 3; unsigned f9 : 9; } fs = { 1, 7, 511 };
sreg struct F sfs;
char r1, r2, r3, r4, r5, r6, r7, r8;
unsigned char q1, q2;
int w1, w2, w3, w4, w5, w6, w7;
unsigned v1;
unsigned pa1, pa2, pa3, pa4, pa5;
bit b1, b2;
int f1, f2, f3, f4, f5, f6, g1, g2, g3;
int rv1, rv2;
/* expect c: char = -128 */
/* expect r1: char = 0x7F */
/* expect cu: char = 0x7F */
/* expect r2: char = 0x7F */
/* expect uc: unsigned char = 0 */
/* expect q1: unsigned char = 0xFF */
/* expect q2: unsigned char = 1 */
/* expect sc: char = -1 */
/* expect r3: char = -1 */
/* expect r4: char = 0 */
/* expect cell: char = 10 */
/* expect r5: char = 9 */
/* expect r6: char = 11 */
/* expect i: int = 0x7FFF */
/* expect w1: int = 0x7FFF */
/* expect w2: int = -32768 */
/* expect j: int = -32767 - 1 */
/* expect w3: int = -32767 - 1 */
/* expect u: unsigned = 0xFFFF */
/* expect v1: unsigned = 0 */
/* expect si: int = 0x101 */
/* expect w4: int = 0xFF */
/* expect icell: int = 0x1FE */
/* expect w5: int = 0x200 */
/* expect w6: int = 0x1FF */
/* expect pa1: unsigned = 0x8001 */
/* expect pa2: unsigned = 0x8002 */
/* expect pa3: unsigned = 0x8002 */
/* expect pa4: unsigned = 0x8003 */
/* expect pa5: unsigned = 0x8003 */
/* expect pc: char * = 0x8001 */
/* expect pi: int * = 0x7FFE */
/* expect p3: {char, char, char} * = 0x8006 */
/* expect b: bit = 0 */
/* expect b1: bit = 1 */
/* expect b2: bit = 0 */
/* expect f1: int = 1 */
/* expect f2: int = 0 */
/* expect f3: int = 511 */
/* expect f4: int = 0 */
/* expect f5: int = 7 */
/* expect f6: int = 0 */
/* expect g1: int = 1 */
/* expect g2: int = 1 */
/* expect g3: int = 0 */
/* expect rv1: int = 0x8000 */
/* expect rv2: int = 0x7FFF */
/* crun settings: a12+sm, a12+sm+nc, a12+sm+ql2, a12+sm+ql3, a12+sm+ql4, d16+sm, a12+sm+cn, a12+sm+nq, smoptions, a12, d16 */
void main(void)
{
    register int rv = 0x7FFF;
    b = 1;
    r1 = c++;
    r2 = --cu;
    cu++;
    cu--;
    q1 = uc++;
    q2 = ++uc;
    uc--;
    r3 = sc--;
    sc++;
    r4 = ++sc;
    sc--;
    r5 = (*cp)++;
    r6 = ++*cp;
    --*cp;
    w1 = i++;
    w2 = i--;
    w3 = j++;
    j--;
    v1 = ++u;
    u--;
    w4 = si++;
    ++si;
    w5 = ++*ip;
    w6 = --(*ip);
    --*ip;
    pa1 = (unsigned)++pc;
    pa2 = (unsigned)++pi;
    pa3 = (unsigned)pi--;
    pi--;
    pa4 = (unsigned)++p3;
    pa5 = (unsigned)p3++;
    p3--;
    p3++;
    b1 = b++;
    b2 = b--;
    b++;
    f1 = fs.f1--;
    f2 = fs.f1;
    f3 = fs.f9++;
    f4 = fs.f9;
    fs.f3++;
    fs.f3 = fs.f3 + 7;
    sfs.f1 = 0;
    sfs.f3 = 0;
    sfs.f9 = 0;
    sfs.f1++;
    ++sfs.f9;
    g1 = sfs.f1;
    g2 = sfs.f9;
    g3 = sfs.f3;
    f5 = fs.f3;
    f6 = fs.f9;
    rv1 = ++rv;
    rv2 = rv--;
    rv2 = rv;
}
