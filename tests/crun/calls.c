/* Calls with arguments of every size: char and unsigned char (as words and as bytes), int,
   the low word of a long, pointers, structures of 1, 3, 4, 6 and 10 bytes, unprototyped
   arguments, a call inside an argument list, a K&R callee, a callee with six arguments,
   automatic and static locals as arguments, and calls nested in an expression deep enough
   to spill. */
/* crun settings: a12, a12+nq, a12+nj, d16, b48, a12+qr, a12+ql1, a12+ql4, a12+qc, b48+mf, b48+mfsm, b48+mfsm+asm */
struct S1 { char a; };
struct S3 { char a, b, c; };
struct S4 { int lo, hi; };
struct S6 { int x, y, z; };
struct S10 { int a, b, c, d, e; };

char rc;
/* expect rc: char = -5 */
unsigned char ruc;
/* expect ruc: unsigned char = 200 */
char rd;
/* expect rd: char = 'A' */
int ri;
/* expect ri: int = -32768 */
int rl;
/* expect rl: int = 0x3344 */
int rm;
/* expect rm: int = -2 */
int *rp;
/* expect rp: int * = &g */
int g = 77;
/* expect g: int = 77 */
char s1a;
/* expect s1a: char = 'z' */
char s3a, s3b, s3c;
/* expect s3a: char = 1 */
/* expect s3b: char = 2 */
/* expect s3c: char = 3 */
int s4lo, s4hi;
/* expect s4lo: int = 0x1234 */
/* expect s4hi: int = 0x5678 */
int s6x, s6y, s6z, s6i;
/* expect s6x: int = 0x1111 */
/* expect s6y: int = 0x2222 */
/* expect s6z: int = 0x3333 */
/* expect s6i: int = 9 */
int s10a, s10e, s10i;
/* expect s10a: int = 0x0101 */
/* expect s10e: int = 0x0505 */
/* expect s10i: int = 10 */
int o1, o2, o3;
/* expect o1: int = 0x7FFF */
/* expect o2: int = 'q' */
/* expect o3: int = -1 */
int n;
/* expect n: int = 2 */
int marked;
/* expect marked: int = 1 */
int x1, x2, x3, x4, x5, x6;
/* expect x1: int = 1 */
/* expect x2: int = -2 */
/* expect x3: int = 3 */
/* expect x4: int = -4 */
/* expect x5: int = 5 */
/* expect x6: int = -6 */
int inner;
int q1;
int q2;
int q3;
int q4;
int q5;
int ga = 1, gb = 2, gc = 3, gd = 4, ge = 5, gf = 6, gg = 7, gh = 8;
/* expect inner: int = 42 */
/* expect q1: int = 11 */
/* expect q2: int = 22 */
/* expect q3: int = 33 */
/* expect q4: int = (1 + 2) + (3 + 4) + ((5 + 6) + (7 + 8)) */
/* expect q5: int = 3 */

struct S1 v1;
struct S3 v3;
struct S4 v4;
struct S6 v6;
struct S10 v10;

void fc(char c) { rc = c; }
void fuc(unsigned char c, char d) { ruc = c; rd = d; }
void fi(int i) { ri = i; }
void fl(long l) { rl = (int)l; }
void fl2(int a, long l, long m) { rl = (int)l; rm = (int)m; ri = a; }
void fp(int *p) { rp = p; }
void fs1(struct S1 s) { s1a = s.a; }
void fs3(struct S3 s) { s3a = s.a; s3b = s.b; s3c = s.c; }
void fs4(struct S4 s) { s4lo = s.lo; s4hi = s.hi; }
void fs6(int a, struct S6 s) { s6x = s.x; s6y = s.y; s6z = s.z; s6i = a; }
void fs10(struct S10 s, int i) { s10a = s.a; s10e = s.e; s10i = i; }
void old(a, b, c) int a; int b; int c; { o1 = a; o2 = b; o3 = c; }
void mark(void) { marked = 1; }
void f6(int a, int b, int c, int d, int e, int f)
{
    x1 = a; x2 = b; x3 = c; x4 = d; x5 = e; x6 = f;
}
void keep(int a, int b) { inner = a; n = b; }
void three(int x, int y, int z) { q1 = x; q2 = y; q3 = z; }
void two(int x, int y) { q4 = x; q5 = y; }
int add(int x, int y) { return x + y; }

void main(void)
{
    char q = 'q';
    int rega = 11;
    static int sb = 22;
    int regc = 33;
    v1.a = 'z';
    v3.a = 1; v3.b = 2; v3.c = 3;
    v4.lo = 0x1234; v4.hi = 0x5678;
    v6.x = 0x1111; v6.y = 0x2222; v6.z = 0x3333;
    v10.a = 0x0101; v10.b = 2; v10.c = 3; v10.d = 4; v10.e = 0x0505;
    fc(-5);
    fuc(200, 'A');
    fl2(1, 0x11223344L, -2L);
    fi(-32768);
    fp(&g);
    fs1(v1);
    fs3(v3);
    fs4(v4);
    fs6(9, v6);
    fs10(v10, 10);
    old(0x7FFF, q, -1);
    f6(1, -2, 3, -4, 5, -6);
    keep(42, (mark(), 2));
    three(rega, sb, regc);
    two(add(ga + gb, gc + gd) + add(add(ge, gf), add(gg, gh)), add(ga, gb));
}
