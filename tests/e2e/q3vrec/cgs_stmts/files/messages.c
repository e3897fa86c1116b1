/* Switches on a bit, jumps over a statement and nests loops deeply. */
bit b;
int r;
void bits(void)
{
    switch (b) {
    case 0: r = 0; break;
    case 1: r = 1; break;
    /* A bit holds 0 or 1, so this case cannot match. */
    case 2: r = 2; break;
    }
}
void unreachable(void)
{
    goto out;
    r = 1;
out:
    r = 2;
}
void deep(void)
{
#define L4 for (;;) for (;;) for (;;) for (;;)
#define L16 L4 L4 L4 L4
    /* Three groups of 16 loops and this last one nest 49 deep. */
    L16 L16 L16 for (;;) { r = 1; }
}
