/* a small program: locals, loops, calls, initialised data */
static const char greeting[] = "hello";
int table[] = {1, 2, 3, 5, 8};
struct point { int x, y; } origin = {0, 0};

static int sum(const int *v, int n)
{
    int i, s = 0;
    for (i = 0; i < n; i++)
        s += v[i];
    return s;
}

int length(const char *p)
{
    int n = 0;
    /* p also steps past the terminator, but n does not count it: "hello" gives 5. */
    while (*p++ != '\0')
        n++;
    return n;
}

int main(void)
{
    struct point p;
    p = origin;
    p.x = sum(table, 5);
    p.y = length(greeting);
    switch (p.x) {
    /* 1 + 2 + 3 + 5 + 8 is 19, so this case is taken and main returns the length, 5. */
    case 19:
        return p.y;
    default:
        return 0;
    }
}
