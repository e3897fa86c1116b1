/* Static model: calls through function pointers: an initialised table indexed by a constant
   and by a variable, a pointer without arguments, a pointer variable assigned at run time and
   called with and without the explicit *, pointers handed to a function as callbacks, a
   callback that calls its argument's result again, and a table entry as a callback. */
/* crun settings: a12+sm, a12+sm+nc, a12+sm0, a12+sm16, d16+sm, b48+sm, a12+sm+nq, a12+sm+asm, a12, b48+mf, b48+mf+asm, b48+mfsm, smoptions */
int cnt;
int r1, r2, r3, r4, r5, r6, r7, r8, r9;
unsigned char r_b;
unsigned char k = 1;

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int neg(int a) { return -a; }
void bump(void) { cnt = cnt + 1; }
unsigned char lowb(unsigned x) { return (unsigned char)x; }

int (*ops[2])(int, int) = { add, sub };
void (*vp)(void) = bump;
int (*fp)(int, int);
unsigned char (*bp)(unsigned);

int apply(int (*f)(int, int), int x, int y) { return f(x, y); }
int twice(int (*f)(int), int x) { return f(f(x)); }

void main(void)
{
    r1 = ops[0](5, 3);
    r2 = ops[1](5, 3);
    r3 = ops[k](10, 4);
    vp();
    vp();
    fp = sub;
    r4 = fp(100, 1);
    r5 = apply(add, 20, 22);
    r6 = apply(sub, 20, 22);
    r7 = twice(neg, 7);
    r8 = (*fp)(1, 2);
    r9 = apply(ops[k], 9, 10);
    bp = lowb;
    r_b = bp(0x1234);
}
/* expect cnt: int = 2 */
/* expect r1: int = 8 */
/* expect r2: int = 2 */
/* expect r3: int = 6 */
/* expect r4: int = 99 */
/* expect r5: int = 42 */
/* expect r6: int = -2 */
/* expect r7: int = 7 */
/* expect r8: int = -1 */
/* expect r9: int = -1 */
/* expect r_b: unsigned char = 0x34 */
