/* The other conventions: __mxcall with two ints (AX, then DE through BC, DE saved around
   the call, result in BC); __flash with three ints (first in AX, the third pushed before the
   second, two pops), with ten bytes (pops or SP by bit 0x1), twelve bytes, and a bit result
   (six pops); __flashf with one argument; __mxcall and __flash functions through pointers. */
__mxcall int mx(int a, int b);
__mxcall char mxc(char a);
__flash int fl3(int a, int b, int c);
__flash int fl5(int a, int b, int c, int d, int e, int f);
__flash int fl7(int a, int b, int c, int d, int e, int f, int g);
__flash bit flb(int a, int b, int c, int d, int e, int f, int g);
__flashf int ff1(int a);
__mxcall int (*mxp)(int, int);
__flash int (*flp)(int, int);
int i, j, k;
char c;
bit bb;
void calls(void)
{
    i = mx(j, k);
    c = mxc(c);
    i = fl3(i, j, k);
    i = fl5(i, j, k, i, j, k);
    i = fl7(i, j, k, i, j, k, i);
    bb = flb(i, j, k, i, j, k, i);
    i = ff1(j);
    i = mxp(j, k);
    i = flp(j, k);
}
