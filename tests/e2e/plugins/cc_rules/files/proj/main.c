/* A global and a linear function: f_main(0) returns 1, and f_main(-1) returns -2. */
int v_main;
int f_main(int x)
{
    return x * 3 + 1;
}
