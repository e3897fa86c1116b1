/*
 * Initialises file-scope and static local objects with constants and with addresses of functions
 * and objects.
 */
#pragma EXT_TABLE 0x1000
#pragma ext_func ft 3
extern int ex = 3;
int f(void);
int (*pf)(void) = f;
char cc = "x";
int ft(void);
int (*pft)(void) = ft;
int g(void)
{
    static int s = 5;
    static int *ps = &s;
    static char sc[] = "ab";
    static struct { int a, b; } sp = { 1 };
    /* The address lies inside sp, at its second member, which starts as 0. */
    static int *pm = &sp.b;
}
bit bb = 1;
