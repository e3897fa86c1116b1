/* Takes addresses of variables, members, fixed locations and a function as bare expression
   statements. */
char g;
char a[10];
sreg char sd;
struct M { char x; int y; } m, *pm;
struct F { unsigned f1 : 1; } fs;
void fn(void);
void addr(register char r)
{
    &g;
    &a[3];
    &m.y;
    &pm->y;
    &*(char *)0xFE40;
    &*(int *)0x9000;
    &sd;
    /* A function name without & already yields its address. */
    fn;
    &a[5] - &a[1];
    (char *)0 - (char *)0;
}
