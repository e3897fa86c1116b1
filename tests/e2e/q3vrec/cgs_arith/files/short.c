/* One index serves both sreg arrays, so x must stay below 8, the shorter length. */
sreg char sa[20];
sreg int sw[8];
unsigned char x;
char r;
int w;
void f(void)
{
    r = sa[x];
    w = sw[x];
}
