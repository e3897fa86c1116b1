/* Byte moves the peephole pass shortens. */
unsigned char g, h;
long ll;

void copies(unsigned char *p, unsigned char v)
{
    g = v;        /* stored, then operated on through the pointer its address went to */
    g |= 0x20;
    h = g;
    *p |= 4;
    if (v != 9) h = v; /* reloaded after its compare */
}

int r;

void words(int a, int b)
{
    if (b < 100) r = b; /* reloaded after its compare */
    if (b == a) r = b;
}

void stores(unsigned u)
{
    long l;
    l = 0x11223344L; /* stored byte by byte, then reloaded */
    ll = l;
    l = u;
    ll = l;
}
