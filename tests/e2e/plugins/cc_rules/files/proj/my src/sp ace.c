/* Keeps a global the function never touches; f_sp_ace(3) returns 10. */
int v_sp_ace;
int f_sp_ace(int x)
{
    return x * 3 + 1;
}
