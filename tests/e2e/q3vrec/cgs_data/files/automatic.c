/* Initialises automatic arrays, a struct and scalars from constants. */
struct T { int x; char c; int y; };
void f(void)
{
    char a200[200] = { 1, 2, 3 };
    /* The string fills four bytes with its terminator; the other 296 become zero. */
    char a300[300] = "abc";
    struct T t = { -3, 'k', 0x7ABC };
    int i = 300;
    char c = 300;
    unsigned char u = -1;
}
