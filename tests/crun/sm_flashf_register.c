/* Register variables of __flashf functions live in the flash area like the other automatic
   ones (static model: taken for register variables, their register word named AX, the
   stores became movw ax,ax and the reads used whatever AX held; normal model: named as
   short-direct variables of their own name, the link stopped with E3304), and their static
   locals get a label and their initial value (they had neither: the read gave 0). */
/* crun settings: default, a12+nq+asm, a12+sm, a12+sm+nq, a12+sm+asm, a12+sm+nq+asm, a12+sm16+nc, d16+sm4, b48+sm, smoptions */
int r_word, r_mixed, r_loop;

__flashf int twice_plus(int a)
{
    register int k;
    k = a + 3;
    return k * 2;
}

__flashf int mixed(int a)
{
    register int k = a;
    register char c = -5;
    static int plain = 1000;
    k += c;
    return k - plain;
}

__flashf unsigned char count(unsigned char n)
{
    register unsigned char i, s = 0;
    for (i = 0; i < n; i++)
        s += i;
    return s;
}

void main(void)
{
    r_word = twice_plus(10);
    r_mixed = mixed(100);
    r_loop = count(20);
}
/* expect r_word: int = 26 */
/* expect r_mixed: int = 100 - 5 - 1000 */
/* expect r_loop: int = 19 * 20 / 2 */
