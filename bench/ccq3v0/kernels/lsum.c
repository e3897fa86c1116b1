/* a long checksum over words */
unsigned long lsum(const unsigned int *p, unsigned int n)
{
    unsigned long s = 0;
    while (n--)
        s += *p++;
    return s;
}
