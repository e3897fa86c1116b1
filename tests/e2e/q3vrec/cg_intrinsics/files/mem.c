/*
 * Fills and copies memory with constant lengths on both sides of 256, then with byte and word
 * lengths known only at run time.
 */
#pragma inline
unsigned char buf[300], src[300];
unsigned char *p, *q, nb, v;
unsigned int nw;
void f(void)
{
    memset(p, 0, 0);
    memset(buf, 0xFF, 256);
    memset(p, v, 1);
    /* 300 does not fit in a byte count. */
    memset(buf, 0, 300);
    memset(p, v, nb);
    memset(buf, 7, nw);
    memcpy(p, q, 0);
    memcpy(buf, src, 255);
    memcpy(p, q, 257);
    /* Four bytes include the terminating zero. */
    memcpy(buf, "abc", 4);
    memcpy(p, q, nb);
    memcpy(buf, q, nw);
}
void g(void)
{
    char local[4];
    memcpy(local, src, 4);
    /* Each byte becomes 0xFF; nb must not exceed 4, the size of local. */
    memset(local, -1, nb);
}
norec void h(unsigned char *d)
{
    memcpy(d, src, 10);
}
