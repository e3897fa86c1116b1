/* Calls through function pointers: initialised pointer variables, a
   pointer passed as an argument and called by the callee, pointers called directly and
   through *, with 0 to 4 arguments of char, int and long, and a char argument through a
   pointer; pointers held in structure members, reached directly and through a
   pointer to the structure; computed arguments and a call as the argument. */
/* crun settings: a12, a12+nq, a12+nj, d16, b48, a12+qr, a12+ql1, a12+ql4, a12+qc, b48+mf, b48+mf+asm */
int r0;
int r1;
int r2a;
int r2b;
char r3c;
int r3i;
int r3l;
int r4;
int via;
char rc;
int m1;
int m2;
int c1;
int c2;
int c3;
int ca = 10, cb = 20;
/* expect r0: int = 1 */
/* expect r1: int = -300 */
/* expect r2a: int = 0x1234 */
/* expect r2b: int = 0x5678 */
/* expect r3c: char = -7 */
/* expect r3i: int = 1000 */
/* expect r3l: int = 0x4444 */
/* expect r4: int = 4 */
/* expect via: int = 0x0BAD */
/* expect rc: char = 'c' */
/* expect m1: int = 5 */
/* expect m2: int = 6 */
/* expect c1: int = 30 */
/* expect c2: int = 7 */
/* expect c3: int = 0x0102 */

void zero(void) { r0 = 1; }
void one(int a) { r1 = a; }
void two(int a, int b) { r2a = a; r2b = b; }
void three(char c, int i, long l) { r3c = c; r3i = i; r3l = (int)l; }
void four(int a, int b, int c, int d) { r4 = d; }
void store_via(int v) { via = v; }
void ch(char c) { rc = c; }

void (*p0)(void) = zero;
void (*p1)(int) = one;
void (*p2)(int, int) = two;
void (*p3)(char, int, long) = three;
void (*p4)(int, int, int, int) = four;
void (*pc)(char) = ch;

void apply(void (*f)(int), int v) { f(v); }
void setm1(int v) { m1 = v; }
void setm2(int v) { m2 = v; }
struct ops { int tag; void (*set)(int); };
struct ops o1 = {1, setm1};
struct ops o2 = {2, setm2};
struct ops *po = &o2;
void setc1(int v) { c1 = v; }
void setc2(int v) { c2 = v; }
void setc3(int v, int w) { c3 = v + w; }
int seven(void) { return 7; }
void (*q1)(int) = setc1;
void (*q2)(int) = setc2;
void (*q3)(int, int) = setc3;

void main(void)
{
    p0();
    p1(-300);
    (*p2)(0x1234, 0x5678);
    p3(-7, 1000, 0x33334444L);
    p4(1, 2, 3, 4);
    apply(store_via, 0x0BAD);
    pc('c');
    o1.set(5);
    po->set(6);
    q1(ca + cb);
    q2(seven());
    q3(0x0100, ca - 8);
}
