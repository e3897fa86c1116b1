/*
 * Reads and writes bytes and words at constant and variable addresses, storing reads in r and rw.
 */
#pragma ACCESS
unsigned char r;
unsigned int rw, a;
void f(void)
{
    r = peekb(0xFE30);
    r = peekb(0xFF1F);
    r = peekb(0xF000);
    rw = peekw(0xFE30);
    /* An odd word address, one byte past that of the call above. */
    rw = peekw(0xFE31);
    rw = peekw(0xFF1E);
    rw = peekw(0xFF1F);
    r = peekb(a);
    rw = peekw(a);
    pokeb(0xFE40, 3);
    pokeb(0x8000, 3);
    pokeb(0xFE40, r);
    pokew(0xFE30, 0x1234);
    pokew(0xFE31, rw);
    pokew(0xF000, rw);
    pokeb(a, 3);
    pokeb(a, r);
    pokew(a, 0x55AA);
    pokew(a, rw);
}
