/* Results of functions returning a bit used beside values held in registers across the
   call (an int or char operand evaluated first, a relation or ! of bits promoted to int),
   with arguments on the stack, as conditions and stored: the bit comes back in CY and
   must not overwrite what the call saved and restored. */
bit b0, b1, t, cb0, cb1;
unsigned char one = 1;
signed char c5 = 5;
int i300 = 300;
int r[10];
int n;
/* expect r: int[10] = {1, 2, 301, 6, 1, 1, 2, 0, 302, 1} */
/* expect n: int = 3 */
/* expect cb0: bit = 1 */
/* expect cb1: bit = 0 */
/* crun settings: default, a12+nc, d16+nc, a12+nc+nq, a12+asm+nc, b48+nc, smdefault, a12+sm+nc, smoptions */

bit gb1(void)
{
    return t;
}

bit gb0(void)
{
    return b0;
}

bit pick(int a, int b, int c)
{
    return (a + b + c) == 6 ? t : b0;
}

void main(void)
{
    b1 = one;
    t = one;
    r[0] = !b0 | gb1();
    r[1] = (b1 != b0) + gb1();
    r[2] = i300 + gb1();
    r[3] = c5 + gb1();
    r[4] = (b1 == t) & gb1();
    r[5] = gb1() | (b1 != b0);
    r[6] = (b1 != b0) + pick(1, 2, 3);
    r[7] = (i300 - 300) * gb0();
    r[8] = i300 + pick(1, 2, 3) + gb1();
    r[9] = (c5 < i300) ^ gb0();
    n = 0;
    if ((b1 != b0) & gb1())
        n |= 1;
    if (i300 + gb1() == 301)
        n |= 2;
    if (i300 + gb0() != 300)
        n |= 4;
    cb0 = (b1 != b0) & gb1();
    cb1 = (b1 == b0) | gb0();
}
