/* switch, case, default, break, continue, conditions and returns */
struct S { int m; } s;
int x, y;
void placement(void)
{
    /* These labels and jumps stand outside any switch or loop. */
    case 1: x = 1;
    default: x = 2;
    break;
    continue;
    switch (x) {
    case 1: break;
    default: break;
    default: break;
    /* A case label needs an integer constant; y is a variable. */
    case y: break;
    case 2.5: break;
    }
}
void bodies(void)
{
    /* The assignment comes before the first label, so no path reaches it. */
    switch (x) { x = 1; case 1: break; }
    switch (x) { while (y) y--; }
    switch (x) { }
    /* The label sits in an inner block but still belongs to this switch. */
    switch (x) { { case 3: break; } }
}
void conditions(void)
{
    /* The condition assigns y to x and then tests the assigned value. */
    if (x = y) x = 0;
    while (s) x = 0;
    switch (s) { case 1: break; }
    for (; s; ) break;
    do x = 0; while (s);
}
void returns_value(void)
{
    return 1;
}
int returns_nothing(void)
{
    return;
}
int never_returns(void) {}
int *wrong_pointer(void)
{
    return 2;
}
struct S wrong_struct(void)
{
    return 1;
}
