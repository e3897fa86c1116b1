/*
 * Calls __hromcall and __hromcalla with constant and variable arguments from plain and __flashf
 * functions, and __setsp with both kinds of operand.
 */
#pragma hromcall
unsigned char r, k = 7;
unsigned char tab[3];
unsigned int sp0 = 0xFE00;
void f(void)
{
    r = __hromcall(0x8C0, 2, tab);
    r = __hromcalla(0x8C4, 5, &tab[1]);
    r = __hromcall(k, 1, tab);
    __setsp(0xFE1F);
    __setsp(sp0);
}
__flashf void g(void)
{
    r = __hromcall(0x8C0, 3, tab);
    r = __hromcalla(0x8C4, 4, tab);
}
void h(unsigned char *q)
{
    r = __hromcall(0x8C0, 2, q);
}
