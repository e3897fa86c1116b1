/* Adds n bytes in an unsigned char, so the sum is kept modulo 256: 250 and 10 give 4. */
unsigned char sum(const unsigned char *p, unsigned char n)
{
    unsigned char s = 0;
    while (n--)
        s += *p++;
    return s;
}
int broken(void) { return 1 +; }
