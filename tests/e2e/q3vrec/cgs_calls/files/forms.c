/* Call forms: callt, callf, the external-table entry 5 (EXT_TABLE 8000H: call 806FH; by
   name with -ZF), a constant address, function pointers with and without arguments, a
   pointer table, and results in A, AX and CY (moved into A). */
#pragma EXT_TABLE 0x8000
#pragma EXT_FUNC xf 5
callt void ft(void);
callf void ff(void);
void xf(void);
char rc(void);
int ri(void);
bit rb(void);
void (*fp)(void);
int (*fq)(int, char);
int (*tab[2])(int, char);
char c;
int i;
bit bb;
unsigned char k;
void calls(void)
{
    ft();
    ff();
    xf();
    ((void (*)(void))0x1234)();
    fp();
    i = fq(i, c);
    i = tab[k](i, c);
    c = rc();
    i = ri();
    bb = rb();
}
