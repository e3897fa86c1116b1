/* A pointer assignment compared with a comma whose left side ands a char call result with a
   long call result: the char, saved across the long call, comes back while the long holds its
   pair, which stays held for the operator instead of being dropped from the tracker. */
/* crun settings: default, a12+nc, a12+nq */
int gi = 5, gj = 7;
int *p = &gi, *q = &gj;
int g = 9, g2 = 9, g3 = 9;
long gl;
char c(void) { return 3; }
long l(void) { return 70000L; }
void f(void)
{
    int *a = p, *b = q;
    g = ((a = b) == ((c() & l()), (void *)0));
    b = 0;
    g2 = ((a = b) == ((c() & l()), (void *)0));
    p = a;
    g3 = ((a = q) != ((gl = c() & l()), (void *)0));
}
void main(void)
{
    f();
}
/* expect g: int = 0 */
/* expect g2: int = 1 */
/* expect g3: int = 1 */
/* expect p: int * = 0 */
/* expect gl: long = 3 & 70000 */
