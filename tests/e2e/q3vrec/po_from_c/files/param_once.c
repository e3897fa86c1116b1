/* Small functions that differ in how often they read a parameter and in how it is declared: plain,
   in a norec function or as register. */
int r;
/* Ignores a, so the value comes from the second parameter's place. */
int second(int a, int b) { return b; }
int first(int a) { return a + 1; }
void store(int a, int b) { r = a - b; }
norec int n_once(int a, int b) { return b + 1; }
norec void n_twice(int a, int b) { r = b; r += b; }
int reg_once(register int a) { return a + 2; }
int reg_twice(register int a) { r = a; return a + a; }
