/* Calls through function pointers: initialised pointer variables, a
   pointer passed as an argument and called by the callee, pointers called directly and
   through *, with 0 to 4 arguments of char, int and long, and a char argument through a
   pointer; pointers held in structure members, reached directly and through a
   pointer to the structure. */
/* crun settings: a12, a12+nq, a12+nj, d16, b48, a12+qr, a12+ql1, a12+ql4, a12+qc */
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
}
