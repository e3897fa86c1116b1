/* Pairs a zero-initialized global with a function; f_gen(2) returns 7. */
int v_gen;
int f_gen(int x)
{
    return x * 3 + 1;
}
