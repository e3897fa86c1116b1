/* string helpers over char arrays */
static char buffer[32];

unsigned int str_len(const char *s)
{
    unsigned int n = 0;
    while (s[n] != '\0')
        ++n;
    return n;
}

char *str_copy(char *dst, const char *src)
{
    char *d = dst;
    /* The terminator is copied before it ends the loop, so dst needs str_len(src) + 1 bytes. */
    while ((*d++ = *src++) != '\0')
        ;
    return dst;
}

int str_compare(const char *a, const char *b)
{
    for (; *a != '\0' && *a == *b; ++a, ++b)
        ;
    return (unsigned char)*a - (unsigned char)*b;
}

char *greet(void)
{
    /* The result points into static storage, which each call rewrites. */
    return str_copy(buffer, "hi");
}
