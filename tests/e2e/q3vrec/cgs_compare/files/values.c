/*
 * Stores equality and ordering results in r and rc, mixing signedness, widths, constants on either
 * side, and sreg, sfr and fixed-address operands.
 */
#pragma sfr
int i, j, r;
unsigned u, v;
signed char c, d;
unsigned char uc;
sreg char sc;
sreg int si;
enum E { EA = -1, EB } e;
int *p;
bit b, b2;
char rc;
void main(void)
{
    r = i == 0;
    r = i != 0;
    r = i > j;
    r = i <= j;
    r = i < j;
    r = u > v;
    r = u == 5;
    r = 5 == u;
    r = i < 0;
    r = i > 100;
    r = i >= -5;
    r = -5 < i;
    r = e < EB;
    r = e > EA;
    r = c < d;
    r = c <= -1;
    r = c < uc;
    r = uc < c;
    r = sc == 3;
    r = si != 0;
    r = ADCR == 7;
    r = c == ADCR;
    r = IF0L == ADCR;
    r = *(char *)0xFE30 == 9;
    r = p == 0;
    r = !c;
    r = !i;
    r = !b;
    rc = c > d;
    /* The comma makes the store to sc come first, so the comparison reads the value just stored. */
    r = (sc = d, sc == 5);
    r = (si = i, si < j);
    r = (u = v, 9 < u);
}
