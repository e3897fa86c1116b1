/* calls: 307 with the name and with a blank; argument checks with names and texts */
typedef int T;
int x;
int (*table[2])(int);
struct S { int m; } s;
int one(int a);
int none(void);
int two(int a, char *p);
void takes_struct(struct S v);
void takes_long(long l);
void takes_char(char c);
long big;
void f(void)
{
    x();
    (x + 1)();
    (1)();
    table[1](2);
    one(1, 2);
    none(3);
    two(1);
    two(1, &x);
    two(1, 5);
    takes_struct(x);
    takes_char(big);
    takes_long(x);
    one(none());
    x = T;
}
