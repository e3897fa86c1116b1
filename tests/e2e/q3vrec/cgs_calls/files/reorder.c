/* With -ZM, f(g(x), b, c, d): the store of d into work bytes 0-1 is put off through the
   stack until g has been called; h(x, b, c, d) without a call keeps its store. */
int g(int x);
void f(int a, int b, int c, int d);
int x, b, c, d;
void calls(void)
{
    f(g(x), b, c, d);
    f(x, b, c, d);
}
