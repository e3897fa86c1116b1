/*
 * Makes table jumps with an index, a count and argument lists of differing length and kind.
 */
#pragma tbl
char one(void) { return 1; }
void none(void) {}
unsigned char i = 1;
int notfn;
char rc;
int ri;
void f(void)
{
    rc = ctbljp(i, 2, one, notfn);
    rc = ctbljp(i, 2);
    ri = itbljp(i, 1, none);
    rc = uctbljp(i, 1, one);
}
