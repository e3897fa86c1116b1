/* More register locals than there are registers: the ones left over live in the frame of
   their own call. Two functions use the same names, recursive functions keep register
   parameters and locals across their calls, and main has a frame of its own. */
int guard[4] = {0x1111, 0x2222, 0x3333, 0x4444};
int r_a, r_b, r_fact, r_fib, r_count, r_nest, r_two, r_one;
unsigned char r_mc;
char r_mchar;

int sum_a(int x)
{
    register int i;
    register int j;
    register int k;
    register char c;
    register char d;
    register unsigned char e;
    i = x;
    j = i * 2;
    k = j + 3;
    c = 5;
    d = c + 1;
    e = 200;
    return i + j + k + c + d + e;
}

int sum_b(int x)
{
    register int i;
    register int j;
    register int k;
    register char c;
    register char d;
    register unsigned char e;
    i = x;
    c = -3;
    e = 250;
    j = sum_a(i + 1);
    k = i - j;
    d = c * 2;
    e += 10;
    return i + j + k + c + d + e;
}

int fact(register int n)
{
    register int fm;
    if (n <= 1)
        return 1;
    fm = fact(n - 1);
    return n * fm;
}

int fib(register int n)
{
    register int a;
    register int b;
    register char t;
    if (n < 2)
        return n;
    t = n;
    a = fib(n - 1);
    b = fib(n - 2);
    return a + b + t - n;
}

char count_down(register char c, register int acc)
{
    register char k;
    register int m;
    if (c == 0)
        return acc;
    k = c - 1;
    m = acc + c;
    return count_down(k, m);
}

int nested(int x)
{
    int s = 0;
    {
        register int a;
        register char b;
        a = x + 1;
        b = 3;
        {
            register int c;
            register unsigned char d;
            c = a * b;
            d = 255;
            d += 2;
            s = c + d;
        }
        s += a + b;
    }
    {
        register long l;
        l = 70000L;
        s += (int)(l / 1000);
    }
    return s;
}

int two_chars(void)
{
    register char p;
    register char q;
    p = 40;
    q = -2;
    return p * q;
}

int one_reg(void)
{
    register int v;
    v = guard[1];
    v += v;
    return v;
}

int main(void)
{
    int arr[3];
    register unsigned char rc;
    register int ri;
    register char rs;
    arr[0] = 1;
    arr[1] = 2;
    arr[2] = 3;
    rc = 0xF0;
    rs = -100;
    ri = arr[0] + arr[1] + arr[2];
    rc += ri * 3;
    rs -= ri * 5;
    r_a = sum_a(10);
    r_b = sum_b(7);
    r_fact = fact(7);
    r_fib = fib(10);
    r_count = count_down(5, 100);
    r_nest = nested(9);
    r_two = two_chars();
    r_one = one_reg();
    r_mc = rc;
    r_mchar = rs;
    return ri + rc;
}
/* expect r_a: int = 10 + 20 + 23 + 5 + 6 + 200 */
/* expect r_b: int = 7 + 254 + (7 - 254) - 3 - 6 + 4 */
/* expect r_fact: int = 5040 */
/* expect r_fib: int = 55 */
/* expect r_count: int = 115 */
/* expect r_nest: int = 30 + 1 + 10 + 3 + 70 */
/* expect r_two: int = -80 */
/* expect r_one: int = 0x4444 */
/* expect r_mc: unsigned char = 2 */
/* expect r_mchar: char = 126 */
/* expect return: int = 8 */
/* expect guard: int[4] = 0x1111, 0x2222, 0x3333, 0x4444 */
/* crun settings: default, a12+qr */
