int i, j, r;
signed char c;
unsigned char uc;
bit b;
int *p;
void main(void)
{
    r = i && j;
    r = i || j;
    r = c && uc;
    r = uc || c;
    r = b && i;
    r = b || p;
    r = i++ && 0;
    r = 0 && i++;
    r = 1 || i++;
    r = i || 1;
    r = (i < j) || (c == 0);
    r = (i == 0) ? j : i;
    r = (c != 0) ? 1 : 2;
    r = (i > j && c < 5) ? 7 : 8;
    r = !(i || j) ? 9 : 10;
}
