/* Fragments for the peephole rules: bit tests in if, array loops with char and int
   indexes, a pointer walk through a local, calls with values kept around them, long
   compares and a switch on a char. */
unsigned char flags, tab[8], out[8];
int wtab[4];
long big;
unsigned char *gp;

int ext(int);

int bits(void)
{
    int r = 0;
    if (flags & 0x04)
        r = 1;
    if (!(flags & 0x80))
        r += 2;
    return r;
}

void loops(void)
{
    unsigned char i;
    int n;
    for (i = 0; i < 8; i++)
        out[i] = tab[i];
    for (n = 0; n < 8; n++)
        out[n] += 3;
    for (i = 0; i < 4; i++)
        wtab[i] = tab[i];
}

unsigned char walk(void)
{
    unsigned char *p = gp;
    unsigned char s = 0;
    *p = 1;
    s = *p;
    p[1] = s;
    return p[1] + s;
}

int calls(int a)
{
    int b = ext(a);
    return ext(b) + a;
}

int longs(void)
{
    if (big < 100000L)
        return 1;
    if (big == 0x12345678L)
        return 2;
    return 3;
}

int pick(char c)
{
    switch (c) {
    case 'x':
        return 1;
    case 'y':
        return 2;
    default:
        return 0;
    }
}

unsigned char get(unsigned char i)
{
    return tab[i];
}

void put(unsigned char i, unsigned char v)
{
    out[i] = v;
}

void bump(unsigned char i)
{
    tab[i] += 5;
}

unsigned char through(unsigned char i)
{
    return gp[i];
}

void setk(void)
{
    flags = 3;
    tab[1] = 3;
    out[2] = 4;
    big = 0x10001L;
}
