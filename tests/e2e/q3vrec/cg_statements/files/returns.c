/* Returns a struct by value, a char constant and a long global; busy ignores its argument. */
struct s6 { int a, b, c; };
struct s6 g6;
struct s6 get(void) { return g6; }
char cget(void) { return 'a'; }
long g;
norec long busy(int a) { return g; }
