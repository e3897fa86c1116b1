/* Two modules, each with a static callt function of the same name, a public callt function
   declared before its definition, and prototypes of the other module's functions: both
   routes link (each ?helper stays local to its module) and call the module's own helper. */
/* crun settings: default, a12+route+ng, a12+route+g1, b48+route+ng */
/* crun modules: modules/callt_other.c */
int other(int v);
callt int twice(int v);
callt static int helper(int v) { return v + 0x100; }
callt int twice(int v) { return helper(v) * 2; }
int mine, theirs, both;
/* expect mine: int = (0x12 + 0x100) * 2 */
/* expect theirs: int = 0x34 - 0x10 */
/* expect both: int = ((5 + 0x100) * 2 - 0x10) + 1 */
int use(int v);
int use(int v) { return other(twice(v)) + 1; }
void main(void)
{
    mine = twice(0x12);
    theirs = other(0x34);
    both = use(5);
}
