/* static model: register int a, b keeps the more used one; register char c, d keeps both;
   norec is dropped there (333), so its function selects as any other; a struct return is
   refused (783); word d is the leaf flag */
struct S { int m; };
int g;
void both(void)
{
    register int a, b;
    a = 1;
    b = 2;
    g = b + b + b;
}
void chars(void)
{
    register char c, d;
    c = 1;
    d = 2;
    g = c + d;
}
norec void none(void)
{
    register char e;
    e = 1;
    g = e;
}
void calls(void)
{
    both();
}
struct S sret(void)
{
    struct S s;
    s.m = 1;
    return s;
}
