#pragma ACCESS
unsigned char r, *p;
unsigned int rw, *q, a;
void f(void)
{
    r = peekb(0xFE30);
    r = peekb(0xF000);
    /* An odd address: the word spans 0xFE21 and 0xFE22. */
    rw = peekw(0xFE21);
    rw = peekw(0xFF1F);
    rw = peekw(0xFE40);
    r = peekb(a);
    rw = peekw(a);
    pokeb(0xFE30, 5);
    pokeb(0xF000, r);
    pokew(0xFE21, 0x1234);
    pokew(0xFE40, rw);
    pokew(0xF001, rw);
    pokeb(a, r);
    pokew(a, 0x55AA);
}
