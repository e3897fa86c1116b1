/* an undeclared g: 745 once, then an extern int function */
int f(void)
{
    g(1);
    return g(2);
}
