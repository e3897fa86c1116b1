/* strlen and strcpy */
unsigned int my_strlen(const char *s)
{
    unsigned int n = 0;
    while (*s++)
        n++;
    return n;
}
char *my_strcpy(char *d, const char *s)
{
    /* d moves on with the copy, so r keeps the start to return. */
    char *r = d;
    while ((*d++ = *s++) != 0)
        ;
    return r;
}
