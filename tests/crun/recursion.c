/* Return values and recursion: nested calls as arguments, Fibonacci, Ackermann(2, 3),
   mutual recursion, structure results (the callee's object addressed through BC), results of char, int, long (its low word) and pointer type, a result through a
   function pointer, and a call deep inside an expression. */
/* crun settings: a12, a12+nq, a12+nj, d16, b48, a12+qr, a12+ql1, a12+ql4, a12+qc */
int fib10;
int ack23;
int even7;
int even10;
int nested;
char rc;
int rl;
int *rp;
int g = 5;
int viaptr;
int deep;
struct P { int x, y, z; };
struct P gp;
int gx;
/* expect fib10: int = 55 */
/* expect ack23: int = 9 */
/* expect even7: int = 0 */
/* expect even10: int = 1 */
/* expect nested: int = 0x1234 + 3 - 1 */
/* expect rc: char = -100 */
/* expect rl: int = 0x5678 */
/* expect rp: int * = &g */
/* expect g: int = 5 */
/* expect viaptr: int = 41 */
/* expect deep: int = (2 + 3) - (7 - 1) + 10 */
/* expect gp: {int, int, int} = {7, 2, 8} */
/* expect gx: int = 9 */

int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }
int ack(int m, int n)
{
    if (m == 0) return n + 1;
    if (n == 0) return ack(m - 1, 1);
    return ack(m - 1, ack(m, n - 1));
}
int is_odd(int n);
int is_even(int n) { return n == 0 ? 1 : is_odd(n - 1); }
int is_odd(int n) { return n == 0 ? 0 : is_even(n - 1); }
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int id(int a) { return a; }
char mkc(void) { return -100; }
long mkl(void) { return 0x12345678L; }
int *addr(void) { return &g; }
int plus1(int a) { return a + 1; }
int (*pf)(int) = plus1;
struct P make(int a)
{
    struct P p;
    p.x = a;
    p.y = 2;
    p.z = a + 1;
    return p;
}

void main(void)
{
    fib10 = fib(10);
    ack23 = ack(2, 3);
    even7 = is_even(7);
    even10 = is_even(10);
    nested = sub(add(id(0x1234), 3), id(1));
    rc = mkc();
    rl = (int)mkl();
    rp = addr();
    viaptr = pf(40);
    deep = sub(add(2, 3), sub(7, 1)) + id(10);
    gp = make(7);
    gx = make(9).x;
}
