/*
 * Calls memset and memcpy with variable lengths and constant ones from 0 to 300.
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
    /* 257 is 0x101, so this length does not fit in one byte. */
    memset(buf, 0, 257);
    memset(p, v, nb);
    memset(buf, 7, nw);
    memcpy(p, q, 0);
    memcpy(buf, src, 255);
    memcpy(p, q, 257);
    /* Four bytes take in the terminator of "abc". */
    memcpy(buf, "abc", 4);
    memcpy(p, q, nb);
    memcpy(buf, q, nw);
    /* memcpy returns its destination, so p ends up pointing at buf. */
    p = memcpy(buf, src, 3);
    memcpy(p, (unsigned char *)0xF200, 10);
}
void g(unsigned char *d)
{
    memcpy(d, src, 10);
    memset(d, v, 300);
}
void h(unsigned char *s)
{
    memcpy(buf, s, 5);
}
