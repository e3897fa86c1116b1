/* Normal model: automatic variables of norec and __flashf functions live in pseudo-registers
   or registers. Those in a pseudo-register were named as a short-direct variable of their
   own name, which nothing defined (the link stopped with E3304, the assembler source with a
   second public of the name). Words, bytes, initialised and register ones, a loop counter. */
/* crun settings: default, a12+qr, a12+nq+qr, d16+asm, b48+nq */
int r_word, r_byte, r_init, r_loop, r_call, f_word, f_mixed, f_loop;

int plain(int v) { return v + 100; }

norec int nr_word(int a)
{
    int k;
    k = a * 3;
    return k - 1;
}

norec int nr_byte(char c)
{
    char d = c + 1;
    unsigned char e = 200;
    e += d;
    return e;
}

norec int nr_loop(int n)
{
    register unsigned char i;
    for (i = 0; n < 100; i++)
        n += 20;
    return n + i;
}

norec int nr_init(int a)
{
    int k = a + 7;
    return k * 2;
}

__flashf int ff_word(int a)
{
    int k;
    k = a + 3;
    return k * 2;
}

__flashf int ff_mixed(int a)
{
    register int k = a;
    char c = -5;
    k += c;
    return k - 1000;
}

__flashf unsigned char ff_loop(unsigned char n)
{
    unsigned char i, s = 0;
    for (i = 0; i < n; i++)
        s += i;
    return s;
}

void main(void)
{
    r_word = nr_word(11);
    r_byte = nr_byte(20);
    r_loop = nr_loop(plain(-90));
    r_init = nr_init(5);
    r_call = plain(nr_word(2));
    f_word = ff_word(10);
    f_mixed = ff_mixed(100);
    f_loop = ff_loop(20);
}
/* expect r_word: int = 32 */
/* expect r_byte: int = 221 */
/* expect r_loop: int = 110 + 5 */
/* expect r_init: int = 24 */
/* expect r_call: int = 105 */
/* expect f_word: int = 26 */
/* expect f_mixed: int = 100 - 5 - 1000 */
/* expect f_loop: int = 19 * 20 / 2 */
