/* f() is an int function, void *f() is not void, old-style definitions */
f() { return 1; }
void *p(void) { return 0; }
int old(a, b, c) int a; char *b; { return a + *b + c; }
int (*fp)(void);
int obj { return 0; }
int typed(int a, int) { return a; }
int voids(void, int b) { return b; }
int olddecl(a) int z; { return 0; }
int twodecl(a) int a; int a; { return a; }
int fnparam(a) int a(); { return 0; }
int classes(a) static int a; { return a; }
auto int autodef(void) { return 0; }
typedef int F(void);
F tdef { return 2; }
