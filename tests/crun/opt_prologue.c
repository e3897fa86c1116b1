/* Parameters whose register the prologue may leave out: a norec function's second
   argument (in DE) read once or twice, a register parameter (copied into HL) read once,
   twice, across a call and in a loop, byte forms of both. */
int r_n1, r_n2, r_n3, r_r1, r_r2, r_r3, r_r4, r_side;
unsigned char r_b1, r_b2;

norec int n_once(int a, int b) { return b + 1; }
norec int n_twice(int a, int b) { r_side = a; return b + b; }
norec unsigned char n_byte(char c, char d) { return d + 1; }
static int reg_once(register int a) { return a + 2; }
static int reg_twice(register int a) { r_side += a; return a + a; }
static int reg_call(register int a) { int t = reg_once(a * 2); return t + a; }
static int reg_loop(register int a)
{
    int s = 0;
    while (a > 0) {
        s += a;
        a -= 3;
    }
    return s;
}
static unsigned char reg_byte(register unsigned char c) { return c ^ 0x5A; }

void main(void)
{
    r_n1 = n_once(100, 200);
    r_n2 = n_twice(3, 0x1234);
    r_n3 = r_side;
    r_b1 = n_byte(1, 0x7F);
    r_r1 = reg_once(-5);
    r_side = 1;
    r_r2 = reg_twice(0x4000) + r_side;
    r_r3 = reg_call(10);
    r_r4 = reg_loop(10);
    r_b2 = reg_byte(0xA5);
}
/* expect r_n1: int = 201 */
/* expect r_n2: int = 0x2468 */
/* expect r_n3: int = 3 */
/* expect r_b1: unsigned char = 0x80 */
/* expect r_r1: int = -3 */
/* expect r_r2: int = 0x8000 + 0x4001 */
/* expect r_side: int = 0x4001 */
/* expect r_r3: int = 22 + 10 */
/* expect r_r4: int = 10 + 7 + 4 + 1 */
/* expect r_b2: unsigned char = 0xFF */
/* crun settings: default, a12+pn, a12+pv, a12+pc, a12+qr, a12+ql1, a12+ql4, a12+qc, smdefault */
