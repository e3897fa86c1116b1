/* Declares functions with and without prototypes, variadic ones, and some with calling keywords. */
int f();
int g(void);
norec int h();
int v(int, ...);
__pascal int w(int, ...);
__banked int bk(void);
__non_banked int nb(void);
