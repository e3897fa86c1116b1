/* Syntax errors and where the parse resumes. */
int a b;
int f(int c int d);
int g(int (3));
struct s { int m; 3 };
enum e { A, 3 };
void h(void)
{
    x = a b;
    do x; while y;
    if x;
    while x;
    for x;
    switch x;
    switch (x) { case 1 x; default x; }
    goto 3;
    do x; 3;
    x = sizeof(int 3);
}
int v[] = {;};
int x 3;
int 3;
struct 3;
struct { 3 } t1;
struct { int a b; } t2;
struct { int 3; } t3;
struct { int a, 3; } t4;
struct { int a 3; } t5;
enum 3;
enum { 3 } e1;
enum { A1 B1 } e2;
int w[] = {1 2, 3, ]};
int w2[] = {1, ]};
int w3[] = {1 ]};
int field : 3;
void k(void)
{
    x = (] *) y;
    x = (a, ]);
    x = (a ]);
    switch (x) { case ]: ; }
}
3;
int after;
