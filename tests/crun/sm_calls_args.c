/* Static model: argument kinds and sources: a bit cast to char, bit-fields as int
   parameters, strings, arrays and addresses, a function's address, a member through a
   pointer to a structure holding a function pointer, parameters of the caller passed on in
   other positions, and calls whose result meets a value already evaluated. */
/* crun settings: a12+sm, a12+sm+nc, a12+sm0, a12+sm16, a12+sm4+zm, d16+sm, b48+sm, a12+sm+nq, a12+sm+asm, a12, smoptions */
struct Ops {
    int (*op)(int, int);
    int bias;
};
struct Fl {
    unsigned lo : 3;
    unsigned hi : 5;
};
bit flag;
struct Fl fl = { 5, 17 };
int arr[3] = { 10, 20, 30 };
int g = 7;
char r_bit;
int r_lo, r_hi;
char r_str;
int r_arr;
int r_addr;
int r_fn;
int r_memb;
int r_pass1, r_pass2;
unsigned char r_pass3;
int r_live;
int r_sum;

char first(char c) { return c; }
int word(int w) { return w; }
char at1(const char *s) { return s[1]; }
int second(int *p) { return p[1]; }
int deref(int *p) { return *p + 1; }
int call_it(int (*f)(int), int v) { return f(v); }
int mul(int a, int b) { return a * b; }
struct Ops ops = { mul, 3 };
struct Ops *pops = &ops;
int rot3(int a, int b, int c) { return a * 100 + b * 10 + c; }
int pass(int a, int b, int c) { return rot3(c, a, b); }
int pass2(char a, int b) { return word(b) - first(a); }
unsigned char swapc(unsigned char a, unsigned char b, unsigned char c) { return (unsigned char)(a - b + c); }
unsigned char pass3(unsigned char x, unsigned char y, unsigned char z) { return swapc(z, y, x); }

void main(void)
{
    flag = 1;
    r_bit = first((char)flag);
    r_lo = word(fl.lo);
    r_hi = word(fl.hi);
    r_str = at1("xyz");
    r_arr = second(arr);
    r_addr = deref(&g);
    r_fn = call_it(word, -5);
    r_memb = pops->op(6, 7) + pops->bias;
    r_pass1 = pass(1, 2, 3);
    r_pass2 = pass2(2, 300);
    r_pass3 = pass3(10, 3, 1);
    r_live = arr[2] - word(arr[0]);
    r_sum = word(1) + word(2) + word(3) + word(4);
}
/* expect r_bit: char = 1 */
/* expect r_lo: int = 5 */
/* expect r_hi: int = 17 */
/* expect r_str: char = 'y' */
/* expect r_arr: int = 20 */
/* expect r_addr: int = 8 */
/* expect r_fn: int = -5 */
/* expect r_memb: int = 45 */
/* expect r_pass1: int = 312 */
/* expect r_pass2: int = 298 */
/* expect r_pass3: unsigned char = 1 - 3 + 10 */
/* expect r_live: int = 20 */
/* expect r_sum: int = 10 */
