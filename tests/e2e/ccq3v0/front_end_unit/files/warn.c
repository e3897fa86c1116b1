/* warnings only: an implicit declaration, a function without a valued return */
int f(void)
{
    g();
}
