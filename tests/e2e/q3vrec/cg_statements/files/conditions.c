/* Tests values of several widths; x and y set by earlier branches feed later tests. */
int x, y;
unsigned u, w;
long l;
char c;
void conditions(int i)
{
    if (i) x = 1;
    if (x && 0) y = 1;
    /* The zero on the left means x is not read. */
    if (0 && x) y = 2;
    if (!(u < w)) y = 3;
    if (u >= w) y = 4;
    if (x == 0) y = 5;
    if (l) y = 6;
    if (u > 3) y = 7;
    if (x || y) y = 8;
    if (c < 10 && c != 0) y = 9;
}
