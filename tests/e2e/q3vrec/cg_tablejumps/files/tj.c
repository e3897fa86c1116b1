#pragma tbl
char fa(void) { return 'a'; }
char fb(void) { return 'b'; }
char fc(void) { return 'c'; }
int ia(int x) { return x + 1; }
int ib(int x) { return x * 2; }
void va(void) {}
long la(void) { return 100000L; }
long lb(void) { return -1L; }
unsigned char i = 1;
int n = 20;
char rc;
int ri;
long rl;
int notfn;
void f(void)
{
    rc = ctbljp(i, 3, fa, fb, fc);
    ri = itbljp(i, 2, ia, ib, n + 1);
    vtbljp(i, 1, va);
    rl = ltbljp(i, 2, la, lb);
    rc = ctbljp(i, 2, fa, notfn);
    rc = ctbljp(i, 2);
    ri = itbljp(i, 1, va);
}
