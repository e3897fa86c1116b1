/* norec, mxcall, flashf and noauto callees, and refused arguments */
norec void g(int a, int b, int c);
norec void g2(int a, int b);
__mxcall void mx(long a);
__flashf void ff(int a);
__flashf void ff2(int a, int b);
__flashf void ffl(long a);
noauto void na(int a, int b);
noauto void na1(char a);
int x, y, z;
void callers(void)
{
    g(x, y, z);
    g2(x, 5);
    mx(1L);
    ff(x);
    ff2(1, 2);
    ffl(1L);
    na(1, 2);
    na1(3);
}
