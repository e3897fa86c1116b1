/* A pointer compared with a null pointer constant, as a value: the address of an element of
   a frame array (&a[1], whose offset is added after the array's address), the frame array
   itself (its address, never its first element), a frame scalar, a global element. The 0 or 1
   took the element's offset with it (3 for 1; random program 1814), and the array's test
   read its contents. */
/* crun settings: default, a12+nc, smdefault, b48+mf, b48+mfsm */
unsigned char r[10];
int g[3];
int t;
/* expect r: unsigned char[10] = 1, 1, 1, 0, 1, 1, 1, 0, 0x82, 1 */
/* expect t: int = 2 */

static unsigned char add(unsigned char a, unsigned char b) { return (unsigned char)((unsigned)a + b); }

void main(void)
{
    int l18[4];
    int l;
    l18[0] = 0;
    r[0] = ((void *)0 != &l18[1]);
    r[1] = (&l18[1] != (void *)0);
    r[2] = ((void *)0 != &l);
    r[3] = ((void *)0 == &l18[1]);
    r[4] = ((void *)0 != &g[1]);
    r[5] = (0 != &l18[2]);
    r[6] = ((void *)0 != l18);
    r[7] = ((void *)0 == l18);
    r[8] = add((void *)0 != &l18[1], 0x81);
    r[9] = !!&l18[3];
    t = ((void *)0 != &l18[1]) + !((void *)0 == &l18[2]);
}
