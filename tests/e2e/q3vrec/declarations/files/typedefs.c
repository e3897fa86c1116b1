/* Uses typedef names for objects, a cast, parameters, locals and members. */
typedef int T;
typedef T *TP;
T x;
TP px;
int y = (T)3;
void f(T a) { T b; b = a; x = b; }
struct S { T m; TP n; };
int g(T, TP);
