/* Moves int, long and char values between globals, locals and pointers, mostly in plain copies. */
int gi, gj;
long gl, gm;
char gc;
int *gp;
unsigned char flags[2];

int sum(int a, int b)
{
    int t;
    t = a + b;
    return t;
}

void copies(void)
{
    int a;
    long l;
    char c;
    a = gi;
    gj = a;
    c = gc;
    gc = c;
    l = gl;
    gm = l;
    gl = 0x12345678L;
    gm = 5L;
    gi = 10;
    gj = 11;
    /* The arguments are 10 and 11 from the two stores above, so gi ends as 21. */
    gi = sum(gi, gj);
}

int walk(int *p)
{
    register int *q;
    int s;
    q = p;
    s = *q++;
    s += *q++;
    /* q has moved on by two ints, so gp is left at p + 2. */
    gp = q;
    return s;
}

void bits(unsigned char *f)
{
    *f |= 0x04;
    *f &= ~0x01;
    /* Flips the top bit of the second byte, so f must point at two bytes or more. */
    f[1] ^= 0x80;
}
