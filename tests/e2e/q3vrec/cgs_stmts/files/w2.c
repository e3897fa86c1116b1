/* Stores constants in n from two functions, one with a nested block. */
unsigned char n;
void f(void)
{
    n = 1;
    {
        n = 2;
    }
}
void g(void)
{
    n = 3;
}
