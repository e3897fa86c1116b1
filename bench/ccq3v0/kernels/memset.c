/* a memset loop */
void my_memset(unsigned char *p, unsigned char v, unsigned int n)
{
    while (n != 0) {
        *p++ = v;
        n--;
    }
}
