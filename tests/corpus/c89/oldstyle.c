/* old-style definitions, register variables, casts and the comma operator */
long scale(v, factor)
    int v;
    long factor;
{
    register long r;
    r = (long)v * factor;
    return r;
}

int mix(a, b)
    char a;
    unsigned b;
{
    int t;
    return t = a, t + (int)b;
}

double half(x)
    double x;
{
    return x / 2;
}
