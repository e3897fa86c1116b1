#pragma sfr
char c;
unsigned char uc;
int i;
int *p;
long *lp;
sreg char sc;
sreg int si;
bit b;
char *cp;
void steps(register int *r)
{
    c++;
    ++c;
    sc++;
    --sc;
    i++;
    --i;
    si++;
    p++;
    --p;
    r++;
    ++r;
    b++;
    --b;
    (*cp)++;
    /* Steps the char that cp points at, not cp. */
    ++*cp;
    P0++;
    --P1;
    /* uc gets the port value from before the decrement. */
    uc = P0--;
    PM0++;
}
