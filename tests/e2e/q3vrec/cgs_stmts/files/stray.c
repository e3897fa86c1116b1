/* Puts break and continue outside any loop or switch. */
int r;
void f(void)
{
    break;
}
void g(void)
{
    continue;
}
