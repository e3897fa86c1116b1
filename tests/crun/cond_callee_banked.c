/* With -mf, a ?: of four-byte table entries as the callee, its argument the result of another
   such call: the outer pointer waits in the run-time area while the inner call runs, and the
   argument that comes back must wait beside it, not over it. Int and char arguments, callees
   in a code bank (modules/banked_callees.c, bank 1 under mfbank) and in the common area. */
/* crun settings: b48, b48+mfbank, b48+mfbank+nq, b48+mfbank+asm, b48+mf, b48+mf+asm, b48+mfsm */
/* crun modules: modules/banked_callees.c */
int bset(int v);
char bchar(char c);
int cset(int v) { return v * 3; }
char cchar(char c) { return c - 1; }
int (*tab[2])(int) = {bset, cset};
char (*ctab[2])(char) = {bchar, cchar};
int i = 1, z = 0;
int r1, r2, r3, r4;
char r5, r6;
/* expect r1: int = 5 + 100 */
/* expect r2: int = 5 * 3 */
/* expect r3: int = (2 * 3 + 100) */
/* expect r4: int = (2 + 100) * 3 */
/* expect r5: char = 'a' + 1 - 1 */
/* expect r6: char = 'a' + 1 + 1 */
void main(void)
{
    r1 = (i ? tab[0] : tab[1])(5);
    r2 = (z ? tab[0] : tab[1])(5);
    r3 = (i ? tab[0] : tab[1])((z ? tab[0] : tab[1])(2));
    r4 = (z ? tab[0] : tab[1])((i ? tab[0] : tab[1])(2));
    r5 = (z ? ctab[0] : ctab[1])((i ? ctab[0] : ctab[1])('a'));
    r6 = (i ? ctab[0] : ctab[1])((i ? ctab[0] : ctab[1])('a'));
}
