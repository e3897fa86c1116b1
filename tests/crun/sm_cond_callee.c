/* A ?: as the callee, in both models. The front end types it as the function: in the
   static model arms that are function pointers (table elements, a variable) were taken as
   the places of functions, so their addresses were called, not the functions they hold;
   the normal model had no register class for the function type (internal error). Function
   names as arms, a constant condition, no arguments, and __flash callees the same way. */
/* crun settings: a12+sm, a12+sm+nq, a12+sm+asm, a12+sm16+nc, d16+sm4, b48+sm, a12, a12+nq, a12+asm, d16, b48, a12+qr, b48+mf, b48+mf+nq, b48+mf+asm, b48+mfsm, smoptions */
/* crun asm: sm_flash_callees.asm */
__flash int fl3(int a, int b, int c);
__flash int (*fltab[2])(int, int, int) = {fl3, fl3};
int twice(int a) { return a * 2; }
int thrice(int a) { return a * 3; }
int seven(void) { return 7; }
int eight(void) { return 8; }
int (*tab[2])(int) = {twice, thrice};
int (*tz[2])(void) = {seven, eight};
int (*fp)(int) = thrice;
int k = 20, i = 1, z = 0;
int r_tab, r_tab0, r_void, r_names, r_var, r_const, r_nested, r_flash;

void main(void)
{
    r_tab = (i ? tab[0] : tab[1])(k);
    r_tab0 = (z ? tab[0] : tab[1])(k);
    r_void = k + (z ? tz[0] : tz[1])();
    r_names = (i ? twice : thrice)(k);
    r_var = (z ? twice : fp)(k) - 1;
    r_const = (1 ? tab[1] : tab[0])(3);
    r_nested = (i ? tab[0] : tab[1])((z ? tab[0] : tab[1])(2));
    r_flash = (i ? fltab[1] : fltab[0])(100, 30, 5);
}
/* expect r_tab: int = 40 */
/* expect r_tab0: int = 60 */
/* expect r_void: int = 28 */
/* expect r_names: int = 40 */
/* expect r_var: int = 59 */
/* expect r_const: int = 9 */
/* expect r_nested: int = 12 */
/* expect r_flash: int = 75 */
