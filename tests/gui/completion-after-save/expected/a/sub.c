/* Adds and doubles integers without shared state; the function between has an empty body and
   leaves both buffers untouched. */
int add_values(int left, int right)
{
    return left + right;
}

void add_vector(char *to,
                const char *from)
{
}
int scale_value(int v) { return v * 2; }
