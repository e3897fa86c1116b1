/* Puts case labels outside any switch, and a variable as a case label in k(). */
int r;
void h(void)
{
    case 1: r = 1;
    default: r = 2;
}
void k(void)
{
    switch (r) {
    case r: r = 3;
    }
}
