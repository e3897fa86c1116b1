/* shapes and constness that do not fit */
struct { int a, b; } s = 1;
int x2 = {1, 2};
int a2[2] = {1, 2, 3};
struct { int a, b; } s3 = {1, 2, 3};
int f(void) = 1;
int v;
/* The value of v is not a constant, so neither is this expression. */
int nc = v ? 1 : 2;
int twice = 1;
int twice = 2;
int deep = {{{{{{{{{{{{{{{{1}}}}}}}}}}}}}}}};
int undeclared = nothing;
void g(void)
{
    int automatic;
    /* An automatic variable has no fixed address to put in a static one. */
    static int *p = &automatic;
    extern int e = 1;
    /* An automatic variable may take a run-time value. */
    int fine = automatic;
}
