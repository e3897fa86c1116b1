/* Steps chars, longs, pointers and bit-fields by one, then complements and negates. */
sreg char sc;
unsigned char uc;
long l;
int ia[4];
sreg struct F { unsigned one : 1; unsigned four : 4; unsigned pad : 3; } sf;
struct W { unsigned low : 4; unsigned twelve : 12; } w;
char r;

void incdec(void)
{
    int auto_i;
    long *pl;
    int *pi;
    sc++;
    /* r receives the value sc had before the step. */
    r = sc++;
    auto_i = 3;
    auto_i++;
    l++;
    pl++;
    pi--;
    /* A one-bit field toggles: 1 wraps to 0. */
    sf.one++;
    sf.four++;
    /* Stepping down from 0 wraps to 4095. */
    w.twelve--;
}

void unary(void)
{
    int x;
    x = ~uc;
    x = -x;
}
