/* Evaluates sums, differences and negations as bare expressions, so no variable changes. */
char c;
unsigned char uc, ud;
int i, j;
unsigned u;
bit b;
sreg int si;
sreg unsigned char suc;
void sums(void)
{
    i + 0;
    0 + i;
    i + i;
    si + si;
    i - i;
    0 - u;
    0 - i;
    uc + ud;
    uc - ud;
    uc + 0;
    0 + uc;
    uc - 0;
    c + 1;
    c - 1;
    /* 0xFF is the int 255 here; only the low byte matches c - 1. */
    c + 0xFF;
    i + 5;
    i - j;
    i + b;
    i - b;
    i & uc;
    i + uc;
    i - uc;
    si + suc;
    -c;
    -i;
    -uc;
}
