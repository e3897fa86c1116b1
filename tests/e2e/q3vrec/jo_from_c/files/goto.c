/* Follows chained gotos to add 100 to v above 5 and 1 otherwise, so 6 gives 106. */
int jumps(int v)
{
    int r = 0;
    if (v > 5) goto big;
    goto small;
big:
    goto big2;
big2:
    r = 100;
    goto done;
small:
    r = 1;
    goto done;
    r = 55;
done:
    return r + v;
}
