/* Multiplies by repeated addition in unsigned char, so products are modulo 256; main leaves 42 in
   answer. */
unsigned char answer;
unsigned char times(unsigned char a, unsigned char b)
{
    unsigned char r = 0;
    /* Tests b before lowering it: 7 gives seven additions, and 0 gives none and a result of 0. */
    while (b--)
        r += a;
    return r;
}
void main(void)
{
    answer = times(6, 7);
}
