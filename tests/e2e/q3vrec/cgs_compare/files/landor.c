/*
 * Stores truth values of &&, || and ?: over char, int, bit, pointer and register operands in r.
 */
#pragma sfr
int i, j, r;
sreg char sc;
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
    /* The left 0 settles the result, so i++ does not run; in the line above it does. */
    r = 0 && i++;
    r = 1 || i++;
    r = i || 1;
    r = (i < j) || (c == 0);
    r = (i == 0) ? j : i;
    r = (c != 0) ? 1 : 2;
    r = (i > j && c < 5) ? 7 : 8;
    r = !(i || j) ? 9 : 10;
    r = (sc == 0) ? 11 : 12;
    r = (*(char *)0xFE30 != 0) ? 13 : 14;
    r = ADCR ? 15 : 16;
    r = (IF0L == 0) ? 17 : 18;
}
