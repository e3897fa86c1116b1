/* Static model: calls of up to three arguments of every type (char, unsigned char, int,
   unsigned, pointers, bit), results in A, AX and CY, calls nested in arguments and on both
   sides of an operator, leaf functions with locals in the common and work areas, a static
   local counting its calls, callt and callf functions. */
/* crun settings: a12+sm, a12+sm+nc, a12+sm0, a12+sm16, a12+sm+nofix, d16+sm, b48+sm, a12+sm+nq, a12+sm+asm, a12, smoptions */
int g = 0x1234;
char r_c0;
int r_get;
unsigned char r_inv;
int r_add2;
int r_mix3;
unsigned r_umix;
char r_pick;
int r_third;
int r_nest;
int r_nest2;
int r_leaf;
int r_s1, r_s2;
int r_t;
int r_f;
int *r_ptr;
int r_via;
bit r_odd;
bit r_even;
unsigned char r_chain;
int r_expr;
int r_expr2;
unsigned char r_ub;

void set0(void) { r_c0 = 'Z'; }
int get0(void) { return g; }
unsigned char inv(unsigned char u) { return (unsigned char)~u; }
int add2(int a, char b) { return a + b; }
int mix3(char a, int b, char c) { return (int)a * 256 + b - (int)c; }
unsigned umix(unsigned a, unsigned char b, unsigned c) { return a - b + c; }
char pick3(char a, char b, char c) { return b; }
int third(int a, int b, int c) { return c; }
int *addr(void) { return &g; }
int leaf(int a)
{
    int t;
    char u;
    t = a * 3;
    u = (char)t;
    return t + u;
}
int counter(void)
{
    static int n = 5;
    n = n + 1;
    return n;
}
bit isodd(int x) { return x & 1; }
unsigned char hib(unsigned x) { return (unsigned char)(x >> 8); }
callt int tadd(int a, int b) { return a + b; }
callf int fsub(int a, int b) { return a - b; }

void main(void)
{
    set0();
    r_get = get0();
    r_inv = inv(0x5A);
    r_add2 = add2(1000, -3);
    r_mix3 = mix3(2, 0x0101, 1);
    r_umix = umix(0xFFFF, 0xFF, 2);
    r_pick = pick3('a', 'b', 'c');
    r_third = third(1, 2, -30000);
    r_nest = add2(mix3(1, 2, 3), inv(0xF0));
    r_nest2 = third(get0(), add2(1, 2), tadd(3, 4));
    r_leaf = leaf(10);
    r_s1 = counter();
    r_s2 = counter();
    r_t = tadd(0x1000, 0x0234);
    r_f = fsub(-5, 10);
    r_ptr = addr();
    r_via = *addr();
    r_odd = isodd(7);
    r_even = isodd(8);
    r_chain = inv(inv(0x3C));
    r_expr = get0() + add2(1, 1);
    r_expr2 = add2(5, 1) * 3 - get0();
    r_ub = hib(umix(0x1200, 0, 0x34));
}
/* expect r_c0: char = 'Z' */
/* expect r_get: int = 0x1234 */
/* expect r_inv: unsigned char = 0xA5 */
/* expect r_add2: int = 997 */
/* expect r_mix3: int = 512 + 257 - 1 */
/* expect r_umix: unsigned = 0xFF02 */
/* expect r_pick: char = 'b' */
/* expect r_third: int = -30000 */
/* expect r_nest: int = 255 + 15 */
/* expect r_nest2: int = 7 */
/* expect r_leaf: int = 60 */
/* expect r_s1: int = 6 */
/* expect r_s2: int = 7 */
/* expect r_t: int = 0x1234 */
/* expect r_f: int = -15 */
/* expect r_ptr: int * = &g */
/* expect r_via: int = 0x1234 */
/* expect r_odd: bit = 1 */
/* expect r_even: bit = 0 */
/* expect r_chain: unsigned char = 0x3C */
/* expect r_expr: int = 0x1236 */
/* expect r_expr2: int = 18 - 0x1234 */
/* expect r_ub: unsigned char = 0x12 */
