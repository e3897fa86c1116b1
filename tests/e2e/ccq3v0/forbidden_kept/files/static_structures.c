/* Initialises static structures from the value of g, and a local one from an int. */
struct S { int a, b; } g;
struct S s1 = g;
void f(void)
{
    static struct S s2 = g;
    struct S s3 = 5;
}
