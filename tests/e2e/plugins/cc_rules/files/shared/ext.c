/* One zeroed global beside a pure function; f_ext(10) returns 31. */
int v_ext;
int f_ext(int x)
{
    return x * 3 + 1;
}
