/* Register locals in a function that calls another one and in a function that calls none. */
int total;
int step(int);
int run(int n)
{
    /* Both variables must keep their values across each call of step. */
    register int i, acc;
    acc = 0;
    for (i = 0; i < n; i++)
        acc += step(i);
    return acc;
}
void leaf(void) { register int k; k = total; total = k + k; }
