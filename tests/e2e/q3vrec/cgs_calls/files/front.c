/* What the front end refuses with -SM before the generator: 549 (a direct recursion), 783 (a
   structure result), 786 (an argument without a prototype), 621 (a value returned by a void
   function). */
struct S { int a; int b; };
int fact(int n) { return n * fact(n - 1); }
struct S mk(void);
int old();
int i;
void v(void) { return i; }
void calls(void) { i = old(i); }
