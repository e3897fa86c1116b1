/*
 * Adds, subtracts and converts packed BCD values of byte and word size.
 */
#pragma BCD
unsigned char x, y, r;
unsigned int v, w, rw;
unsigned long rl;
void f(void)
{
    r = adbcdb(x, y);
    r = adbcdb(x, 0x38);
    r = sbbcdb(x, y);
    /* The word result has room for the carry: 0x75 plus 0x38 gives 0x0113. */
    rw = adbcdbe(x, y);
    rw = sbbcdbe(x, 0x38);
    rw = adbcdw(v, w);
    rw = adbcdw(v, 0x1234);
    rw = sbbcdw(v, w);
    rl = adbcdwe(v, w);
    rl = sbbcdwe(v, w);
    /* Reads the digits as decimal: 0x38 becomes 38. */
    r = bcdtob(x);
    rw = btobcde(x);
    rw = bcdtow(v);
    rw = wtobcd(v);
    r = btobcd(x);
}
