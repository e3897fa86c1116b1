/* The result depends on the argument alone: f_util(5) returns 16. */
int v_util;
int f_util(int x)
{
    return x * 3 + 1;
}
