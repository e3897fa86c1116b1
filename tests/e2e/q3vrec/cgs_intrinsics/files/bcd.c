/*
 * Runs the BCD intrinsics on variable and constant operands, keeping results in r and rw.
 */
#pragma BCD
unsigned char x, y, r;
unsigned int v, w, rw;
void f(void)
{
    r = adbcdb(x, y);
    r = adbcdb(x, 0);
    r = adbcdb(1, y);
    r = sbbcdb(x, y);
    r = sbbcdb(x, 1);
    rw = adbcdbe(x, y);
    rw = sbbcdbe(x, 0x38);
    /* In packed BCD 99 + 1 is 100, which needs more than two digits. */
    rw = adbcdbe(0x99, 0x01);
    rw = sbbcdbe(0x00, 0x01);
    rw = adbcdw(v, w);
    rw = adbcdw(v, 0x1200);
    rw = sbbcdw(v, w);
    r = bcdtob(x);
    rw = btobcde(x);
    rw = bcdtow(v);
    rw = wtobcd(v);
    r = btobcd(x);
}
